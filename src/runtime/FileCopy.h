// Copying a file, or writing bytes, to a name that must not be taken.
#pragma once

#include <string>
#include <string_view>

/// Copies the regular file `from` to the new file `to`, which appears whole
/// or not at all. Returns false, and changes nothing, when an entry named
/// `to` exists already, also one made by another process during the copy.
/// Raises EInOutError when reading or writing fails.
bool CopyFileNoReplace(const std::string& from, const std::string& to);

/// Writes `bytes` to the new file `to`, which appears whole or not at all.
/// Returns false, and changes nothing, when an entry named `to` exists
/// already. Raises EInOutError when writing fails.
bool WriteFileNoReplace(const std::string& to, std::string_view bytes);
