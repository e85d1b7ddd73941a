// Copying a file to a name that must not be taken.
#pragma once

#include <string>

/// Copies the regular file `from` to the new file `to`, which appears whole
/// or not at all. Returns false, and changes nothing, when an entry named
/// `to` exists already, also one made by another process during the copy.
/// Raises EInOutError when reading or writing fails.
bool CopyFileNoReplace(const std::string& from, const std::string& to);
