// Opening, reading, writing and closing files through the system's calls, with every failure
// raised as the program's input/output error.
#pragma once

#include <cstddef>
#include <string>

/// Opens `path` with the open(2) `flags` (new files get mode 0666 less the
/// umask) and returns the descriptor; raises EInOutError when it fails.
int OpenOrThrow(const std::string& path, int flags);

/// Opens the existing file `path` for reading only. Anything but a regular
/// file (a folder, pipe, socket or device) is refused as "File access
/// denied" without waiting: opening a pipe would block until a writer came.
int OpenRegularForReading(const std::string& path);

/// Closes the descriptor `fd` of `path`; raises EInOutError when it fails.
void CloseOrThrow(int fd, const std::string& path);

/// Reads up to `size` bytes of `fd` into `data`; 0 only at the end of the
/// file. Raises EInOutError when the read fails.
std::size_t ReadOrThrow(int fd, const std::string& path, void* data, std::size_t size);

/// Writes the first of `size` bytes of `data` and as many more as the system
/// takes at once (at least one); returns how many were written. Raises
/// EInOutError when the write fails or writes nothing.
std::size_t WriteSomeOrThrow(int fd, const std::string& path, const void* data, std::size_t size);
