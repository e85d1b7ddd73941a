// File names that the user gives a program on its command line.
#pragma once

#include <string>

/// True when `path` names an existing regular file (a link to one counts).
bool IsRegularFile(const std::string& path);

/// `path` made absolute against the current folder, so that it keeps naming
/// the same file wherever it is used later; unchanged when it is absolute
/// already or the current folder cannot be named.
std::string AbsoluteFileName(const std::string& path);
