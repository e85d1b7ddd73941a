// One open file of the system, held by its descriptor and its name.
#include "runtime/FileDescriptor.h"

#include "runtime/IoError.h"
#include "runtime/RetriedOnInterrupt.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <cerrno>
#include <utility>

namespace {

constexpr mode_t kNewFileMode = 0666; // less the umask

} // namespace

// Takes ownership of the descriptor: the destructor closes it. A value below 0 means that no file
// is open.
TFileDescriptor::TFileDescriptor(std::string path, int fd) : m_Path(std::move(path)), m_Fd(fd) {}

TFileDescriptor TFileDescriptor::Adopt(std::string name, int fd) {
    return TFileDescriptor(std::move(name), fd);
}

// Passes ownership to the caller, who must close the descriptor. This object then counts as
// closed; if it was closed already, the result is -1.
int TFileDescriptor::Release() {
    return std::exchange(m_Fd, -1);
}

TFileDescriptor TFileDescriptor::Open(const std::string& path, int flags) {
    // O_CLOEXEC keeps the descriptor from passing to a program started by exec. The mode matters
    // only when the flags create a file.
    const int fd =
        RetriedOnInterrupt([&] { return open(path.c_str(), flags | O_CLOEXEC, kNewFileMode); });
    if (fd < 0)
        ThrowIoError(errno, path);
    return TFileDescriptor(path, fd);
}

TFileDescriptor TFileDescriptor::CreateExclusive(const std::string& path, unsigned mode) {
    const int fd = RetriedOnInterrupt([&] {
        // O_EXCL makes the test for the name and the creation one step: if the name is taken, even
        // by a dangling link, the open fails with EEXIST.
        return open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    });
    if (fd < 0)
        ThrowIoError(errno, path);
    return TFileDescriptor(path, fd);
}

TFileDescriptor TFileDescriptor::CreateUnnamed(const std::string& folder, unsigned mode) {
    // The system refuses an empty path, so an empty folder name stands for the current folder.
    const std::string where = folder.empty() ? std::string(".") : folder;
    const int fd = RetriedOnInterrupt([&] {
        // O_TMPFILE makes a file without a name in the folder; it vanishes when closed unless
        // LinkAs has named it first.
        return open(where.c_str(), O_RDWR | O_TMPFILE | O_CLOEXEC, static_cast<mode_t>(mode));
    });
    if (fd < 0) {
        // Kernels and file systems without unnamed files answer in several
        // ways; all mean the same here.
        const int error = errno == EISDIR || errno == EINVAL ? EOPNOTSUPP : errno;
        ThrowIoError(error, where);
    }
    return TFileDescriptor(where, fd);
}

void TFileDescriptor::LinkAs(const std::string& path) {
    // An unnamed file is reached through its entry in /proc, such as /proc/self/fd/7.
    // AT_SYMLINK_FOLLOW is needed to link the open file behind that entry rather than the entry
    // itself. An existing `path` is not replaced; the call fails.
    const std::string self = "/proc/self/fd/" + std::to_string(OpenFd());
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0)
        ThrowIoError(errno, path);
    // Later error messages name the file by its new name instead of the folder it was made in.
    m_Path = path;
}

namespace {

TFileDescriptor::TInfo InfoOf(const struct stat& info) {
    TFileDescriptor::TInfo result;
    result.size = static_cast<std::int64_t>(info.st_size);
    // Keeps only the read, write and execute bits: a mode of 04755 gives 0755, without the
    // set-user-ID bit.
    result.permissions = static_cast<unsigned>(info.st_mode & 0777);
    result.regular = S_ISREG(info.st_mode);
    result.device = static_cast<std::uint64_t>(info.st_dev);
    result.inode = static_cast<std::uint64_t>(info.st_ino);
    constexpr std::int64_t kNs = 1000000000;
    // The seconds are widened to 64 bits before they are scaled: 2 s and 5 ns give 2000000005.
    result.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * kNs + info.st_mtim.tv_nsec;
    result.changedNs = static_cast<std::int64_t>(info.st_ctim.tv_sec) * kNs + info.st_ctim.tv_nsec;
    result.links = static_cast<std::uint64_t>(info.st_nlink);
    return result;
}

} // namespace

TFileDescriptor::TInfo TFileDescriptor::Info() const {
    struct stat info {};
    if (fstat(OpenFd(), &info) != 0)
        ThrowLastError();
    return InfoOf(info);
}

TFileDescriptor TFileDescriptor::OpenForUpdate(const std::string& path) {
    // Without O_CREAT a missing file is an error and is not created.
    return Open(path, O_RDWR);
}

TFileDescriptor TFileDescriptor::OpenForWritingNoLink(const std::string& path) {
    // O_NOFOLLOW refuses a link as the last part of the path; links among the folders before it
    // are still followed.
    return Open(path, O_WRONLY | O_NOFOLLOW);
}

TFileDescriptor TFileDescriptor::OpenToLock(const std::string& path) {
    // Reading access is enough for flock. O_NONBLOCK keeps the open from waiting when the name
    // belongs to a FIFO without a writer.
    return Open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
}

TFileDescriptor TFileDescriptor::OpenRegularForReading(const std::string& path) {
    TInfo info;
    return OpenRegularForReading(path, info);
}

namespace {

[[noreturn]] void ThrowNotRegular() {
    throw EInOutError(ioAccessDenied, IoErrorMessage(ioAccessDenied), 0, "not a regular file");
}

// Opens `path` for reading without waiting. A socket cannot be opened at
// all: the system's "No such device or address" would hide what it is.
int OpenForReadingNoWait(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO would hang here until some process opened it for writing,
    // before its type could be checked.
    const int fd =
        RetriedOnInterrupt([&] { return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); });
    if (fd >= 0)
        return fd;
    // Saved first, because the stat below may overwrite errno.
    const int error = errno;
    struct stat status {};
    if (error == ENXIO && stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        ThrowNotRegular();
    ThrowIoError(error, path);
}

} // namespace

TFileDescriptor TFileDescriptor::OpenRegularForReading(const std::string& path, TInfo& info) {
    // Owned at once, so every throw below closes the descriptor. The type is then read from the
    // open file, not from the name, which could point to another file by now.
    TFileDescriptor file(path, OpenForReadingNoWait(path));
    struct stat status {};
    if (fstat(file.m_Fd, &status) != 0)
        file.ThrowLastError();
    // A folder can be opened for reading without an error, so it has to be refused here.
    if (S_ISDIR(status.st_mode))
        ThrowIoError(EISDIR, path);
    if (!S_ISREG(status.st_mode))
        ThrowNotRegular();
    // The file was opened with no status flag but O_NONBLOCK, so clearing
    // them all clears it without asking for them first: where the files
    // are a few KiB, every system call saved counts (bench/SmallFilesBench).
    if (fcntl(file.m_Fd, F_SETFL, 0) != 0)
        file.ThrowLastError();
    // Filled in only on success; after an exception the caller's `info` is as it was.
    info = InfoOf(status);
    return file;
}

// The source is left with -1, so only one of the two objects closes the descriptor.
TFileDescriptor::TFileDescriptor(TFileDescriptor&& other) noexcept
    : m_Path(std::move(other.m_Path)), m_Fd(std::exchange(other.m_Fd, -1)) {}

TFileDescriptor& TFileDescriptor::operator=(TFileDescriptor&& other) noexcept {
    // Without this test, moving an object to itself would close its own file.
    if (this != &other) {
        if (m_Fd >= 0)
            close(m_Fd);
        m_Path = std::move(other.m_Path);
        m_Fd = std::exchange(other.m_Fd, -1);
    }
    return *this;
}

// A failed close goes unnoticed here; whoever needs to know of it calls Close first.
TFileDescriptor::~TFileDescriptor() {
    if (m_Fd >= 0)
        close(m_Fd);
}

int TFileDescriptor::OpenFd() const {
    if (m_Fd < 0)
        throw EInOutError(ioFileNotOpen);
    return m_Fd;
}

// Differs from OpenFd only in the error code, which tells a write to a closed file from other
// uses.
int TFileDescriptor::OutputFd() const {
    if (m_Fd < 0)
        throw EInOutError(ioFileNotOpenForOutput);
    return m_Fd;
}

// Reads errno, so it must follow the failed call directly, before anything else can change it.
void TFileDescriptor::ThrowLastError() const {
    ThrowIoError(errno, m_Path);
}

std::size_t TFileDescriptor::Read(void* data, std::size_t size) {
    const int fd = OpenFd();
    // May return fewer bytes than asked for before the end of the file.
    const ssize_t length = RetriedOnInterrupt([&] { return read(fd, data, size); });
    if (length < 0)
        ThrowLastError();
    return static_cast<std::size_t>(length);
}

std::size_t TFileDescriptor::ReadAt(void* data, std::size_t size, std::int64_t offset) {
    const int fd = OpenFd();
    // pread takes its own offset and leaves the position that Read and WriteSome use where it was.
    const ssize_t length =
        RetriedOnInterrupt([&] { return pread(fd, data, size, static_cast<off_t>(offset)); });
    if (length < 0)
        ThrowLastError();
    return static_cast<std::size_t>(length);
}

std::size_t TFileDescriptor::WriteSome(const void* data, std::size_t size) {
    const int fd = OutputFd();
    const ssize_t length = RetriedOnInterrupt([&] { return write(fd, data, size); });
    if (length < 0)
        ThrowLastError();
    // Nothing written and no error is taken as a full disk. Otherwise WriteAll would repeat the
    // same call forever. A write of size 0 is no failure.
    if (length == 0 && size > 0)
        throw EInOutError(ioDiskFull);
    return static_cast<std::size_t>(length);
}

std::size_t TFileDescriptor::WriteSomeAt(const void* data, std::size_t size, std::int64_t offset) {
    const int fd = OutputFd();
    const ssize_t length =
        RetriedOnInterrupt([&] { return pwrite(fd, data, size, static_cast<off_t>(offset)); });
    if (length < 0)
        ThrowLastError();
    if (length == 0 && size > 0)
        throw EInOutError(ioDiskFull);
    return static_cast<std::size_t>(length);
}

void TFileDescriptor::WriteAll(const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    std::size_t written = 0;
    // When WriteSome raises partway, the bytes already written stay in the file.
    while (written < size)
        written += WriteSome(bytes + written, size - written);
}

std::int64_t TFileDescriptor::Size() {
    struct stat info {};
    if (fstat(OpenFd(), &info) != 0)
        ThrowLastError();
    return static_cast<std::int64_t>(info.st_size);
}

bool TFileDescriptor::IsSameFile(const TFileDescriptor& other) const {
    const int mine = OpenFd();
    const int theirs = other.OpenFd();
    struct stat mineInfo {};
    struct stat theirInfo {};
    if (fstat(mine, &mineInfo) != 0)
        ThrowLastError();
    // Raised through `other`, so that the message names the file that failed.
    if (fstat(theirs, &theirInfo) != 0)
        other.ThrowLastError();
    // Inode numbers are unique only within one file system, so the device has to match as well.
    return mineInfo.st_dev == theirInfo.st_dev && mineInfo.st_ino == theirInfo.st_ino;
}

bool TFileDescriptor::TryLock() {
    const int fd = OpenFd();
    // The lock belongs to this opening of the file: a second open, even in the same process, is
    // refused too. Closing the last descriptor of this opening releases it.
    if (RetriedOnInterrupt([&] { return flock(fd, LOCK_EX | LOCK_NB); }) == 0)
        return true;
    // Only EWOULDBLOCK means that the lock is held elsewhere; other failures are raised.
    if (errno != EWOULDBLOCK)
        ThrowLastError();
    return false;
}

bool TFileDescriptor::IsNamed(const std::string& path) const {
    struct stat mine {};
    struct stat named {};
    if (fstat(OpenFd(), &mine) != 0)
        ThrowLastError();
    // lstat looks at the entry itself, so a symbolic link at `path` that leads to this file gives
    // false. So does a name that is missing or can't be examined.
    if (lstat(path.c_str(), &named) != 0)
        return false;
    return mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
}

void TFileDescriptor::Truncate(std::int64_t size) {
    const int fd = OpenFd();
    // A size beyond the end lengthens the file with zeros. The file position does not move, so
    // after a cut it may lie past the end.
    if (RetriedOnInterrupt([&] { return ftruncate(fd, static_cast<off_t>(size)); }) != 0)
        ThrowLastError();
}

std::int64_t TFileDescriptor::SeekToEnd() {
    // Also moves the position, so the next WriteSome continues at the end.
    const off_t end = lseek(OpenFd(), 0, SEEK_END);
    if (end < 0)
        ThrowLastError();
    return static_cast<std::int64_t>(end);
}

void TFileDescriptor::Close() {
    const int fd = OpenFd();
    // Cleared before close, so that the destructor does not close the same number again after an
    // error; by then it may belong to another file.
    m_Fd = -1;
    // The descriptor is gone after close() whatever it reports, so an
    // interrupted close is not repeated.
    if (close(fd) != 0 && errno != EINTR)
        ThrowLastError();
}
