#include "runtime/WholeFile.h"

#include "runtime/IoError.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Reads `fd` to its end; the errno of a failed read, or 0.
int ReadAll(int fd, std::string& bytes) {
    char buffer[65536];
    for (;;) {
        const ssize_t length = read(fd, buffer, sizeof buffer);
        if (length == 0)
            return 0;
        if (length < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.append(buffer, static_cast<std::size_t>(length));
    }
}

} // namespace

std::string ReadWholeFile(const std::string& name, int standardInput) {
    std::string bytes;
    if (name == "-") {
        if (const int error = ReadAll(standardInput, bytes); error != 0)
            ThrowIoError(error, name);
        return bytes;
    }
    const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        ThrowIoError(errno, name);
    const int error = ReadAll(fd, bytes);
    close(fd);
    if (error != 0)
        ThrowIoError(error, name);
    return bytes;
}
