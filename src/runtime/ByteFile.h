// A file of bytes, read and written in blocks straight through the system's
// calls. Every failure raises EInOutError; the file is closed on destruction.
#pragma once

#include "runtime/FileDescriptor.h"

#include <cstddef>
#include <cstdint>
#include <string>

class TByteFile {
public:
    /// Opens the existing file `path` for reading only.
    static TByteFile OpenRead(const std::string& path);
    /// As above, with what the system says of the file in `info`.
    static TByteFile OpenRead(const std::string& path, TFileDescriptor::TInfo& info);
    /// Creates `path` for reading and writing; an existing file of that name
    /// is emptied.
    static TByteFile Create(const std::string& path);
    /// Opens `path` for reading and writing from its start, creating it when
    /// missing; what it holds stays until it is overwritten or cut.
    static TByteFile OpenRewrite(const std::string& path);

    /// The byte file on the open `file`.
    static TByteFile Of(TFileDescriptor file);

    /// The file's name as it was opened, for messages.
    const std::string& Name() const { return m_File.Path(); }
    /// The file's descriptor, for what only it offers.
    TFileDescriptor& Descriptor() { return m_File; }

    /// Reads up to `size` bytes into `data`; 0 only at the end of the file.
    std::size_t Read(void* data, std::size_t size);
    /// Writes the first of `size` bytes of `data` and as many more as the
    /// system takes at once (at least one); returns how many were written.
    std::size_t WritePart(const void* data, std::size_t size);
    /// The current size of the file in bytes.
    std::int64_t Size();
    /// True when `other` is open on the same file as this one.
    bool IsSameFile(TByteFile& other);
    /// Cuts the file to `size` bytes.
    void Truncate(std::int64_t size);
    /// Closes the file; the destructor closes it too, ignoring errors.
    void Close();

private:
    explicit TByteFile(TFileDescriptor file);

    TFileDescriptor m_File;
};
