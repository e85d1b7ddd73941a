// Text files as the program reads and writes them.
#include "runtime/TextFile.h"

#include "runtime/IoError.h"

#include <fcntl.h>

#include <algorithm>
#include <utility>

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr std::string_view kWrittenLineEnd = "\r\n";
constexpr char kEndOfText = 26; // Ctrl-Z
constexpr std::size_t kReadBufferSize = 64 * 1024;
constexpr std::int64_t kEndOfTextSearch = 128; // the last bytes searched for a Ctrl-Z

// Cuts the file at the first Ctrl-Z among its last bytes, so that lines
// appended after a text end are not hidden behind it.
void CutAtEndOfText(TFileDescriptor& file) {
    const std::int64_t start = std::max<std::int64_t>(0, file.Size() - kEndOfTextSearch);
    char tail[kEndOfTextSearch];
    const std::size_t length = file.ReadAt(tail, sizeof tail, start);
    const char* found = std::find(tail, tail + length, kEndOfText);
    if (found != tail + length)
        file.Truncate(start + (found - tail));
}

} // namespace

TTextReader::TTextReader(const std::string& path)
    : m_file(TFileDescriptor::OpenRegularForReading(path)), m_buffer(kReadBufferSize) {}

bool TTextReader::Fill() {
    m_pos = 0;
    m_end = m_file.Read(m_buffer.data(), m_buffer.size());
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
    m_file.Close();
}

TTextWriter::TTextWriter(TFileDescriptor file) : m_file(std::move(file)) {}

TTextWriter TTextWriter::Create(const std::string& path) {
    return TTextWriter(TFileDescriptor::Open(path, O_WRONLY | O_CREAT | O_TRUNC));
}

TTextWriter TTextWriter::CreateNew(const std::string& path) {
    return TTextWriter(TFileDescriptor::Open(path, O_WRONLY | O_CREAT | O_EXCL));
}

TTextWriter TTextWriter::Append(const std::string& path) {
    TFileDescriptor file = TFileDescriptor::Open(path, O_RDWR);
    CutAtEndOfText(file);
    file.SeekToEnd();
    return TTextWriter(std::move(file));
}

void TTextWriter::WriteLine(std::string_view line) {
    std::string text;
    text.reserve(line.size() + kWrittenLineEnd.size());
    text.append(line).append(kWrittenLineEnd);
    m_file.WriteAll(text.data(), text.size());
}

void TTextWriter::Close() {
    m_file.Close();
}
