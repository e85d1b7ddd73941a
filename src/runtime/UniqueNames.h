// New files and folders under names that no other entry has, and names given
// to them without ever replacing an entry.
#pragma once

#include "runtime/FileDescriptor.h"

#include <string>

/// Creates a new file for reading and writing named `pattern` with its last
/// six characters, "XXXXXX", replaced so that no existing entry has the
/// name, with the permission bits `mode` less the umask; `pattern` then holds
/// the name made. Raises EInOutError when it cannot be made.
TFileDescriptor CreateUniqueFile(std::string& pattern, unsigned mode);

/// Creates a new folder named as CreateUniqueFile names a file, with `mode`
/// less the umask, and returns its name. Raises EInOutError.
std::string CreateUniqueFolder(std::string pattern, unsigned mode);

/// Gives the entry `from` the name `to` unless an entry of that name exists,
/// also one made meanwhile by another process. Returns the system's error
/// number of a failure (EEXIST when `to` is taken), or 0.
int RenameNoReplace(const std::string& from, const std::string& to);
