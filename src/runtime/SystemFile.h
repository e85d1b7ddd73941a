// Opening and closing files through the system's calls, with every failure
// raised as the program's input/output error.
#pragma once

#include <string>

/// Opens `path` with the open(2) `flags` (new files get mode 0666 less the
/// umask) and returns the descriptor; raises EInOutError when it fails.
int OpenOrThrow(const std::string& path, int flags);

/// Closes the descriptor `fd` of `path`; raises EInOutError when it fails.
void CloseOrThrow(int fd, const std::string& path);
