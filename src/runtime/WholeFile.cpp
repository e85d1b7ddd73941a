/*
 * Reads a named file, or the caller's descriptor for "-", into a string through one shared loop
 * that stops at the end of input or at a byte limit. Reading a whole file is the same path with
 * the largest possible limit. A descriptor opened here is also closed here, while the caller's
 * stays open.
 */
#include "runtime/WholeFile.h"

#include "runtime/IoError.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace {

// Reads `fd` to its end, or until `bytes` holds `limit` bytes; the errno of
// a failed read, or 0.
int ReadAll(int fd, std::string& bytes, std::size_t limit) {
    char buffer[65536];
    while (bytes.size() < limit) {
        // The loop condition keeps the difference above zero, so a result of 0 means the end of
        // input and not an empty request.
        const ssize_t length = read(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (length == 0)
            return 0;
        if (length < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.append(buffer, static_cast<std::size_t>(length));
    }
    return 0;
}

} // namespace

std::string ReadWholeFile(const std::string& name, int standardInput) {
    return ReadFileStart(name, std::numeric_limits<std::size_t>::max(), standardInput);
}

std::string ReadFileStart(const std::string& name, std::size_t limit, int standardInput) {
    std::string bytes;
    if (name == "-") {
        if (const int error = ReadAll(standardInput, bytes, limit); error != 0)
            ThrowIoError(error, name);
        return bytes;
    }
    const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        ThrowIoError(errno, name);
    const int error = ReadAll(fd, bytes, limit);
    // Closed before the throw, so that a failed read does not leak the descriptor.
    close(fd);
    if (error != 0)
        ThrowIoError(error, name);
    return bytes;
}
