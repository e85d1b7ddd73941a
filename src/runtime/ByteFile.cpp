// A file of bytes, read and written in blocks.
#include "runtime/ByteFile.h"

#include <fcntl.h>

#include <utility>

TByteFile::TByteFile(TFileDescriptor file) : m_File(std::move(file)) {}

TByteFile TByteFile::Of(TFileDescriptor file) {
    return TByteFile(std::move(file));
}

TByteFile TByteFile::OpenRead(const std::string& path) {
    return TByteFile(TFileDescriptor::OpenRegularForReading(path));
}

TByteFile TByteFile::OpenRead(const std::string& path, TFileDescriptor::TInfo& info) {
    return TByteFile(TFileDescriptor::OpenRegularForReading(path, info));
}

TByteFile TByteFile::Create(const std::string& path) {
    // O_TRUNC empties an existing file at the open itself, before anything is written.
    return TByteFile(TFileDescriptor::Open(path, O_RDWR | O_CREAT | O_TRUNC));
}

TByteFile TByteFile::OpenRewrite(const std::string& path) {
    // Without O_TRUNC the old bytes stay: writing 60 bytes over a file of 100 leaves the last 40
    // until Truncate(60) cuts them.
    return TByteFile(TFileDescriptor::Open(path, O_RDWR | O_CREAT));
}

std::size_t TByteFile::Read(void* data, std::size_t size) {
    return m_File.Read(data, size);
}

std::size_t TByteFile::WritePart(const void* data, std::size_t size) {
    // May write less than asked, so a caller with a whole block has to loop, as
    // TTranslatingWriter::Run does.
    return m_File.WriteSome(data, size);
}

std::int64_t TByteFile::Size() {
    return m_File.Size();
}

bool TByteFile::IsSameFile(TByteFile& other) {
    return m_File.IsSameFile(other.m_File);
}

void TByteFile::Truncate(std::int64_t size) {
    m_File.Truncate(size);
}

void TByteFile::Close() {
    // Unlike the destructor, this reports a failed close, and it raises an error when the file is
    // closed already.
    m_File.Close();
}
