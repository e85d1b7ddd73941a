// A library preloaded (LD_PRELOAD) into a program under test that holds its
// reading of one file part way, until the test lets it go on: a signal sent
// meanwhile provably lands while that file is being converted. Without its
// environment variables it changes nothing.
//   HELD_READ_PATH     the file whose reading is held
//   HELD_READ_MARKER   made when a read is held, for the test to wait on
//   HELD_READ_RELEASE  a file whose existence lets the read go on
// A read is held when it would start past the file's first byte: the first
// block was delivered, so the conversion has begun and its output exists.
//   HELD_WRITE_PREFIX  instead of a read, holds each write whose bytes begin
//                      with this text (a group of the session log's lines)
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

namespace {

using TRead = ssize_t (*)(int, void*, size_t);
using TReadAt = ssize_t (*)(int, void*, size_t, off_t);
using TReadAt64 = ssize_t (*)(int, void*, size_t, off64_t);
using TWrite = ssize_t (*)(int, const void*, size_t);

// The system's own functions, which these stand in front of.
template <class TFunction> TFunction Next(const char* name) {
    return reinterpret_cast<TFunction>(dlsym(RTLD_NEXT, name));
}

// True when `fd` is open on the file that HELD_READ_PATH names.
bool IsHeldFile(int fd, const char* heldPath) {
    char wanted[PATH_MAX];
    if (realpath(heldPath, wanted) == nullptr)
        return false;
    char opened[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = readlink(link.c_str(), opened, sizeof opened - 1);
    if (length < 0)
        return false;
    opened[length] = '\0';
    return std::string(opened) == wanted;
}

// Tells the test that a read is held, then waits for its release. Short
// sleeps are enough: the test waits on a person's scale, not a processor's.
void HoldUntilReleased(const char* marker, const char* release) {
    const int fd = open(marker, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0)
        close(fd);
    const timespec pause{0, 1'000'000};
    while (access(release, F_OK) != 0)
        nanosleep(&pause, nullptr);
}

// Holds a read of `fd` when the environment asks so and the read starts
// past the file's first byte: at `offset`, or where the descriptor stands.
// The caller's errno is kept: the read it makes sets it as the system's own.
void HoldIfAsked(int fd, std::optional<off_t> offset) {
    const char* heldPath = std::getenv("HELD_READ_PATH");
    const char* marker = std::getenv("HELD_READ_MARKER");
    const char* release = std::getenv("HELD_READ_RELEASE");
    if (heldPath == nullptr || marker == nullptr || release == nullptr)
        return;
    const int error = errno;
    const off_t start = offset ? *offset : lseek(fd, 0, SEEK_CUR);
    if (start > 0 && IsHeldFile(fd, heldPath))
        HoldUntilReleased(marker, release);
    errno = error;
}

// Holds a write of `size` bytes at `buffer` when the environment asks so
// and the bytes begin with HELD_WRITE_PREFIX.
void HoldWriteIfAsked(const void* buffer, size_t size) {
    const char* prefix = std::getenv("HELD_WRITE_PREFIX");
    const char* marker = std::getenv("HELD_READ_MARKER");
    const char* release = std::getenv("HELD_READ_RELEASE");
    if (prefix == nullptr || marker == nullptr || release == nullptr)
        return;
    const size_t length = std::strlen(prefix);
    if (size < length || std::memcmp(buffer, prefix, length) != 0)
        return;
    const int error = errno;
    HoldUntilReleased(marker, release);
    errno = error;
}

} // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t size) {
    static const TWrite next = Next<TWrite>("write");
    HoldWriteIfAsked(buffer, size);
    return next(fd, buffer, size);
}

extern "C" ssize_t read(int fd, void* buffer, size_t size) {
    static const TRead next = Next<TRead>("read");
    HoldIfAsked(fd, std::nullopt);
    return next(fd, buffer, size);
}

extern "C" ssize_t pread(int fd, void* buffer, size_t size, off_t offset) {
    static const TReadAt next = Next<TReadAt>("pread");
    HoldIfAsked(fd, offset);
    return next(fd, buffer, size, offset);
}

extern "C" ssize_t pread64(int fd, void* buffer, size_t size, off64_t offset) {
    static const TReadAt64 next = Next<TReadAt64>("pread64");
    HoldIfAsked(fd, static_cast<off_t>(offset));
    return next(fd, buffer, size, offset);
}
