// One open file of the system, held by its descriptor and its name: the one
// place where a call that a signal interrupted is repeated, where a failure
// becomes the program's input/output error, and where the file is closed.
// Text files and byte files are built on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class TFileDescriptor {
public:
    /// What the system says of the file, asked once.
    struct TInfo {
        std::int64_t size = 0;
        /// The permission bits (read, write, execute for owner, group, others).
        unsigned permissions = 0;
        bool regular = false;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        /// The times of the last change of the content and of the entry,
        /// in nanoseconds.
        std::int64_t modifiedNs = 0;
        std::int64_t changedNs = 0;
        /// The names the file has; 0 once the last was removed.
        std::uint64_t links = 0;
    };

    /// Opens `path` with the open(2) `flags` (new files get mode 0666 less
    /// the umask).
    static TFileDescriptor Open(const std::string& path, int flags);
    /// Opens the existing file `path` for reading only. Anything but a regular
    /// file (a folder, pipe, socket or device) is refused as "File access
    /// denied" without waiting: opening a pipe would block until a writer came.
    static TFileDescriptor OpenRegularForReading(const std::string& path);
    /// As above, with what the system says of the file, asked once, in
    /// `info`.
    static TFileDescriptor OpenRegularForReading(const std::string& path, TInfo& info);
    /// Opens the existing `path` for reading and writing, following a link.
    static TFileDescriptor OpenForUpdate(const std::string& path);
    /// Opens the existing `path` for writing only; a link at `path` is not
    /// followed but fails.
    static TFileDescriptor OpenForWritingNoLink(const std::string& path);
    /// Opens the existing `path` for reading only, to lock it: a link at
    /// `path` is not followed but fails, and a pipe is opened without
    /// waiting for a writer.
    static TFileDescriptor OpenToLock(const std::string& path);
    /// Creates the new file `path` for reading and writing with the
    /// permission bits `mode` less the umask; an entry of that name of any
    /// kind, a link among them, makes it fail with EEXIST: a final link is
    /// never followed.
    static TFileDescriptor CreateExclusive(const std::string& path, unsigned mode);
    /// Creates a file without a name in the folder `folder` (ending in "/", or
    /// empty for the working folder), for reading and writing, with `mode`
    /// less the umask; LinkAs gives it a name. Raises the input/output error
    /// with the system error EOPNOTSUPP where the file system cannot do that.
    static TFileDescriptor CreateUnnamed(const std::string& folder, unsigned mode);

    /// Holds the already open descriptor `fd`, named `name` in its errors,
    /// until Release gives it back.
    static TFileDescriptor Adopt(std::string name, int fd);

    /// A descriptor that holds no file; every operation but closing it again
    /// fails as on a closed file.
    TFileDescriptor() = default;
    TFileDescriptor(TFileDescriptor&& other) noexcept;
    TFileDescriptor& operator=(TFileDescriptor&& other) noexcept;
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    /// Closes the file when it is still open, ignoring errors.
    ~TFileDescriptor();

    /// The name the file was opened under.
    const std::string& Path() const { return m_Path; }

    /// Reads up to `size` bytes into `data`; 0 only at the end of the file.
    std::size_t Read(void* data, std::size_t size);
    /// Reads up to `size` bytes at `offset` into `data`, leaving the position
    /// where it is.
    std::size_t ReadAt(void* data, std::size_t size, std::int64_t offset);
    /// Writes the first of `size` bytes of `data` and as many more as the
    /// system takes at once (at least one); returns how many were written.
    std::size_t WriteSome(const void* data, std::size_t size);
    /// As WriteSome, at `offset`, leaving the position where it is.
    std::size_t WriteSomeAt(const void* data, std::size_t size, std::int64_t offset);
    /// Writes all `size` bytes of `data`.
    void WriteAll(const void* data, std::size_t size);
    /// The current size of the file in bytes.
    std::int64_t Size();
    /// True when `other` is open on the same file as this one.
    bool IsSameFile(const TFileDescriptor& other) const;
    /// What the system says of the file now.
    TInfo Info() const;
    /// Takes the file's exclusive lock, which every other opening of it
    /// (in this process too) is then refused, until the file is closed;
    /// false at once when another holds it.
    bool TryLock();
    /// True when the entry `path` itself (a link not followed) is this file.
    bool IsNamed(const std::string& path) const;
    /// Gives the file made by CreateUnnamed the name `path`, which must be
    /// free; raises the input/output error with EEXIST when it is taken.
    void LinkAs(const std::string& path);
    /// Cuts the file to `size` bytes.
    void Truncate(std::int64_t size);
    /// Moves the position to the end of the file; returns the file's size.
    std::int64_t SeekToEnd();
    /// Closes the file.
    void Close();
    /// Gives up the descriptor without closing it and returns it.
    int Release();

private:
    TFileDescriptor(std::string path, int fd);
    // The descriptor for reading, or "file not open" when there is none.
    int OpenFd() const;
    // The descriptor for writing, or "file not open for output" when there is none.
    int OutputFd() const;
    [[noreturn]] void ThrowLastError() const;

    std::string m_Path;
    int m_Fd = -1;
};
