#include "runtime/SystemFile.h"

#include "runtime/IoError.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

int OpenOrThrow(const std::string& path, int flags) {
    int fd;
    do {
        fd = open(path.c_str(), flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        ThrowIoError(errno, path);
    return fd;
}

void CloseOrThrow(int fd, const std::string& path) {
    // The descriptor is gone after close() whatever it reports, so an
    // interrupted close is not repeated.
    if (close(fd) != 0 && errno != EINTR)
        ThrowIoError(errno, path);
}
