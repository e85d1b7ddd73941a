#include "runtime/TextFile.h"

#include "runtime/IoError.h"
#include "runtime/SystemFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kEndOfText = 26; // Ctrl-Z
constexpr std::size_t kReadBufferSize = 64 * 1024;
constexpr off_t kEndOfTextSearch = 128;

// Cuts the file at the first Ctrl-Z among its last bytes, so that lines
// appended after a text end are not hidden behind it.
void CutAtEndOfText(int fd, const std::string& path) {
    struct stat info {};
    if (fstat(fd, &info) != 0)
        ThrowIoError(errno, path);
    off_t start = std::max<off_t>(0, info.st_size - kEndOfTextSearch);
    char tail[kEndOfTextSearch];
    ssize_t length = pread(fd, tail, static_cast<std::size_t>(info.st_size - start), start);
    if (length < 0)
        ThrowIoError(errno, path);
    const char* found = std::find(tail, tail + length, kEndOfText);
    if (found != tail + length && ftruncate(fd, start + (found - tail)) != 0)
        ThrowIoError(errno, path);
}

} // namespace

TTextReader::TTextReader(const std::string& path) : m_path(path), m_buffer(kReadBufferSize) {
    m_fd = OpenRegularForReading(path);
}

TTextReader::~TTextReader() {
    if (m_fd >= 0)
        close(m_fd);
}

bool TTextReader::Fill() {
    if (m_fd < 0)
        throw EInOutError(ioFileNotOpen);
    m_pos = 0;
    m_end = ReadOrThrow(m_fd, m_path, m_buffer.data(), m_buffer.size());
    return m_end > 0;
}

bool TTextReader::Eof() {
    if (m_ended)
        return true;
    if (m_pos == m_end && !Fill())
        m_ended = true;
    else if (m_buffer[m_pos] == kEndOfText)
        m_ended = true;
    return m_ended;
}

std::string TTextReader::ReadLine() {
    std::string line;
    while (!Eof()) {
        const char* begin = m_buffer.data() + m_pos;
        const char* end = m_buffer.data() + m_end;
        const char* stop = std::find_if(
            begin, end, [](char c) { return c == kCarriageReturn || c == kEndOfText; });
        line.append(begin, stop);
        m_pos = static_cast<std::size_t>(stop - m_buffer.data());
        if (stop == end)
            continue;
        if (*stop == kEndOfText) {
            m_ended = true;
            break;
        }
        ++m_pos; // the carriage return
        if (m_pos == m_end && !Fill())
            m_ended = true;
        else if (m_buffer[m_pos] == kLineFeed)
            ++m_pos;
        break;
    }
    return line;
}

void TTextReader::Close() {
    if (m_fd < 0)
        throw EInOutError(ioFileNotOpen);
    int fd = std::exchange(m_fd, -1);
    CloseOrThrow(fd, m_path);
}

TTextWriter::TTextWriter(std::string path, int fd) : m_path(std::move(path)), m_fd(fd) {}

TTextWriter TTextWriter::Create(const std::string& path) {
    return TTextWriter(path, OpenOrThrow(path, O_WRONLY | O_CREAT | O_TRUNC));
}

TTextWriter TTextWriter::CreateNew(const std::string& path) {
    return TTextWriter(path, OpenOrThrow(path, O_WRONLY | O_CREAT | O_EXCL));
}

TTextWriter TTextWriter::Append(const std::string& path) {
    TTextWriter writer(path, OpenOrThrow(path, O_RDWR));
    CutAtEndOfText(writer.m_fd, path);
    if (lseek(writer.m_fd, 0, SEEK_END) < 0)
        ThrowIoError(errno, path);
    return writer;
}

TTextWriter::TTextWriter(TTextWriter&& other) noexcept
    : m_path(std::move(other.m_path)), m_fd(std::exchange(other.m_fd, -1)) {}

TTextWriter& TTextWriter::operator=(TTextWriter&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0)
            close(m_fd);
        m_path = std::move(other.m_path);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

TTextWriter::~TTextWriter() {
    if (m_fd >= 0)
        close(m_fd);
}

void TTextWriter::WriteLine(std::string_view line) {
    if (m_fd < 0)
        throw EInOutError(ioFileNotOpenForOutput);
    std::string text;
    text.reserve(line.size() + 2);
    text.append(line).append("\r\n");
    std::size_t written = 0;
    while (written < text.size())
        written += WriteSomeOrThrow(m_fd, m_path, text.data() + written, text.size() - written);
}

void TTextWriter::Close() {
    if (m_fd < 0)
        throw EInOutError(ioFileNotOpen);
    int fd = std::exchange(m_fd, -1);
    CloseOrThrow(fd, m_path);
}
