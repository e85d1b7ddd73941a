// The hidden files that hold a conversion while it is written: their short
// name of a fixed form, whatever the output's name, and the removal of those
// that an interrupted conversion left behind. A conversion under way holds
// its part file's lock, which tells the two apart.
#pragma once

#include "runtime/FileDescriptor.h"

#include <string>
#include <string_view>
#include <vector>

/// A part file's name in the folder prefix `folder` (ending in "/", or
/// empty): ".convertor-" and ten digits that differ with `attempt` and the
/// moment, then ".part".
std::string PartFileName(const std::string& folder, unsigned attempt);

/// True when `name` (without folder) has the form of PartFileName.
bool IsPartFileName(std::string_view name);

/// Creates a new part file in `folder` with `permissions` less the umask
/// and takes its lock, trying other names while one is taken. Raises the
/// input/output error.
TFileDescriptor CreatePartFile(const std::string& folder, unsigned permissions);

/// Removes from the folder prefix `folder` every part file that no
/// conversion holds (none holds its lock); returns their full names. A file
/// that cannot be opened, locked or removed is left as it is.
std::vector<std::string> RemoveLeftoverPartFiles(const std::string& folder);
