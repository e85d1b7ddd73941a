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
// appended after a text end are not hidden behind it, and leaves the
// position at the end. The seek to the end gives the size too: the session
// log is opened for appending once per converted file, and where the files
// are a few KiB every system call saved counts (bench/SmallFilesBench).
void CutAtEndOfText(TFileDescriptor& file) {
    const std::int64_t start = std::max<std::int64_t>(0, file.SeekToEnd() - kEndOfTextSearch);
    char tail[kEndOfTextSearch];
    const std::size_t length = file.ReadAt(tail, sizeof tail, start);
    const char* found = std::find(tail, tail + length, kEndOfText);
    if (found != tail + length) {
        file.Truncate(start + (found - tail));
        file.SeekToEnd();
    }
}

// Whether a carriage return comes before the text's end (a Ctrl-Z or the end
// of the file). The look-ahead reads at offsets, so that the reader's own
// position stays at the start; it reads no further than the first CR or
// Ctrl-Z, which in a file from the first platform is the end of line 1, and
// it keeps one buffer whatever the file's size.
bool HoldsCarriageReturn(TFileDescriptor& file, std::vector<char>& buffer) {
    std::int64_t offset = 0;
    while (std::size_t length = file.ReadAt(buffer.data(), buffer.size(), offset)) {
        const char* begin = buffer.data();
        const char* end = begin + length;
        const char* found = std::find_if(
            begin, end, [](char c) { return c == kCarriageReturn || c == kEndOfText; });
        if (found != end)
            return *found == kCarriageReturn;
        offset += static_cast<std::int64_t>(length);
    }
    return false;
}

} // namespace

ELineTooLongError::ELineTooLongError(std::int64_t line)
    : std::runtime_error("line " + std::to_string(line) + " is longer than " +
                         std::to_string(kMaxTextLineLength) + " bytes: this is no text file"),
      m_Line(line) {}

TTextReader::TTextReader(const std::string& path)
    : m_File(TFileDescriptor::OpenRegularForReading(path)), m_Buffer(kReadBufferSize) {
    m_LineEnd = HoldsCarriageReturn(m_File, m_Buffer) ? kCarriageReturn : kLineFeed;
}

bool TTextReader::Fill() {
    m_Pos = 0;
    m_End = m_File.Read(m_Buffer.data(), m_Buffer.size());
    return m_End > 0;
}

bool TTextReader::Eof() {
    if (m_Ended)
        return true;
    if (m_Pos == m_End && !Fill())
        m_Ended = true;
    else if (m_Buffer[m_Pos] == kEndOfText)
        m_Ended = true;
    return m_Ended;
}

std::string TTextReader::ReadLine() {
    std::string line;
    ++m_LineNumber;
    while (!Eof()) {
        const char* begin = m_Buffer.data() + m_Pos;
        const char* end = m_Buffer.data() + m_End;
        const char* stop =
            std::find_if(begin, end, [this](char c) { return c == m_LineEnd || c == kEndOfText; });
        if (line.size() + static_cast<std::size_t>(stop - begin) > kMaxTextLineLength)
            throw ELineTooLongError(m_LineNumber);
        line.append(begin, stop);
        m_Pos = static_cast<std::size_t>(stop - m_Buffer.data());
        if (stop == end)
            continue;
        if (*stop == kEndOfText) {
            m_Ended = true;
            break;
        }
        ++m_Pos; // the line end
        if (m_Pos == m_End && !Fill())
            m_Ended = true;
        else if (m_LineEnd == kCarriageReturn && m_Buffer[m_Pos] == kLineFeed)
            ++m_Pos;
        break;
    }
    return line;
}

void TTextReader::Close() {
    m_File.Close();
}

TTextWriter::TTextWriter(TFileDescriptor file) : m_File(std::move(file)) {}

TTextWriter TTextWriter::Create(const std::string& path) {
    return TTextWriter(TFileDescriptor::Open(path, O_WRONLY | O_CREAT | O_TRUNC));
}

TTextWriter TTextWriter::CreateNew(const std::string& path) {
    return TTextWriter(TFileDescriptor::Open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW));
}

TTextWriter TTextWriter::Append(const std::string& path) {
    TFileDescriptor file = TFileDescriptor::Open(path, O_RDWR);
    CutAtEndOfText(file);
    return TTextWriter(std::move(file));
}

void TTextWriter::WriteLine(std::string_view line) {
    std::string text;
    text.reserve(line.size() + kWrittenLineEnd.size());
    text.append(line).append(kWrittenLineEnd);
    m_File.WriteAll(text.data(), text.size());
}

void TTextWriter::WriteLines(const std::vector<std::string_view>& lines) {
    std::size_t size = 0;
    for (std::string_view line : lines)
        size += line.size() + kWrittenLineEnd.size();
    std::string text;
    text.reserve(size);
    for (std::string_view line : lines)
        text.append(line).append(kWrittenLineEnd);
    m_File.WriteAll(text.data(), text.size());
}

void TTextWriter::Close() {
    m_File.Close();
}
