/*
 * Wraps the system's file calls so that a caller gets either a result or an exception. Opening,
 * reading and writing start again when a signal interrupts them. The path given beside a
 * descriptor serves only to choose the error. Reads and writes may be partial, so a caller that
 * needs all bytes must loop.
 */
#include "runtime/SystemFile.h"

#include "runtime/IoError.h"

#include <fcntl.h>
#include <sys/stat.h>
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

int OpenRegularForReading(const std::string& path) {
    // O_NONBLOCK serves the open alone and is cleared once the file proves regular.
    const int fd = OpenOrThrow(path, O_RDONLY | O_NONBLOCK);
    struct stat info {};
    int error = 0;
    if (fstat(fd, &info) != 0)
        error = errno;
    else if (!S_ISREG(info.st_mode))
        error = S_ISDIR(info.st_mode) ? EISDIR : EACCES;
    else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        error = errno;
    // The error was saved because close() may overwrite errno.
    if (error != 0) {
        close(fd);
        ThrowIoError(error, path);
    }
    return fd;
}

void CloseOrThrow(int fd, const std::string& path) {
    // The descriptor is gone after close() whatever it reports, so an
    // interrupted close is not repeated.
    if (close(fd) != 0 && errno != EINTR)
        ThrowIoError(errno, path);
}

std::size_t ReadOrThrow(int fd, const std::string& path, void* data, std::size_t size) {
    ssize_t length;
    do {
        length = read(fd, data, size);
    } while (length < 0 && errno == EINTR);
    if (length < 0)
        ThrowIoError(errno, path);
    return static_cast<std::size_t>(length);
}

std::size_t WriteSomeOrThrow(int fd, const std::string& path, const void* data, std::size_t size) {
    ssize_t length;
    do {
        length = write(fd, data, size);
    } while (length < 0 && errno == EINTR);
    if (length < 0)
        ThrowIoError(errno, path);
    // Without this, a caller looping until everything is written could spin forever; an empty
    // request still returns 0.
    if (length == 0 && size > 0)
        throw EInOutError(ioDiskFull);
    return static_cast<std::size_t>(length);
}
