// A file name made absolute, as the lists and the session log hold names.
#pragma once

#include <string>

/// `name` with the current folder before it and "." and ".." resolved by
/// their text; links are kept as named, as the window's file dialog keeps
/// them. `name` itself when the current folder cannot be named.
std::string FullFileName(const std::string& name);
