/*
 * Owns one file descriptor together with its path, which goes into the errors thrown for failed
 * system calls. A descriptor of -1 marks a closed file, and each operation checks for that first
 * and throws instead of making the system call.
 */
#include "engine/ByteFile.h"

#include "runtime/IoError.h"
#include "runtime/SystemFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

TByteFile::TByteFile(std::string path, int fd) : m_path(std::move(path)), m_fd(fd) {}

TByteFile TByteFile::OpenRead(const std::string& path) {
    return TByteFile(path, OpenRegularForReading(path));
}

TByteFile TByteFile::Create(const std::string& path) {
    return TByteFile(path, OpenOrThrow(path, O_RDWR | O_CREAT | O_TRUNC));
}

TByteFile TByteFile::OpenRewrite(const std::string& path) {
    // Without O_TRUNC the old bytes stay, so after writing 10 bytes over 25 the last 15 remain
    // until Truncate(10).
    return TByteFile(path, OpenOrThrow(path, O_RDWR | O_CREAT));
}

TByteFile::~TByteFile() {
    // A close error is dropped here; call Close to have it thrown.
    if (m_fd >= 0)
        close(m_fd);
}

std::size_t TByteFile::Read(void* data, std::size_t size) {
    if (m_fd < 0)
        throw EInOutError(ioFileNotOpen);
    return ReadOrThrow(m_fd, m_path, data, size);
}

std::size_t TByteFile::WritePart(const void* data, std::size_t size) {
    if (m_fd < 0)
        throw EInOutError(ioFileNotOpenForOutput);
    return WriteSomeOrThrow(m_fd, m_path, data, size);
}

std::int64_t TByteFile::Size() {
    if (m_fd < 0)
        throw EInOutError(ioFileNotOpen);
    struct stat info {};
    if (fstat(m_fd, &info) != 0)
        ThrowIoError(errno, m_path);
    return static_cast<std::int64_t>(info.st_size);
}

bool TByteFile::IsSameFile(TByteFile& other) {
    if (m_fd < 0 || other.m_fd < 0)
        throw EInOutError(ioFileNotOpen);
    struct stat mine {};
    struct stat theirs {};
    if (fstat(m_fd, &mine) != 0)
        ThrowIoError(errno, m_path);
    if (fstat(other.m_fd, &theirs) != 0)
        ThrowIoError(errno, other.m_path);
    // Inode numbers are unique only within a device, so both must match; two paths linked to one
    // file compare equal.
    return mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}

void TByteFile::Truncate(std::int64_t size) {
    if (m_fd < 0)
        throw EInOutError(ioFileNotOpen);
    int result;
    do {
        result = ftruncate(m_fd, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    if (result != 0)
        ThrowIoError(errno, m_path);
}

void TByteFile::Close() {
    if (m_fd < 0)
        throw EInOutError(ioFileNotOpen);
    // The member becomes -1 before the close, so a throw here cannot lead the destructor to close
    // the descriptor again.
    CloseOrThrow(std::exchange(m_fd, -1), m_path);
}
