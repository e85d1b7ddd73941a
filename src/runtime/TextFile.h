// Text files as the program reads and writes them. A file that holds a
// carriage return before its Ctrl-Z keeps the rules of the program's first
// platform: a line ends at CR (a LF right after it belongs to that end) and a
// lone LF is an ordinary character. A file without any CR is text written
// here, and a LF ends its lines. Ctrl-Z ends the text; written lines end
// with CR LF.
#pragma once

#include "runtime/FileDescriptor.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The longest line a text file may hold, in bytes: far more than any
/// settings line or table line needs, and little enough that a file that is
/// no text (one line of a gigabyte) is refused without being held whole.
inline constexpr std::size_t kMaxTextLineLength = 64 * 1024;

/// A line longer than kMaxTextLineLength.
class ELineTooLongError : public std::runtime_error {
public:
    explicit ELineTooLongError(std::int64_t line);
    /// The line's number, the first line being 1.
    std::int64_t Line() const { return m_Line; }

private:
    std::int64_t m_Line;
};

/// A text file open for reading. Every failure raises EInOutError.
class TTextReader {
public:
    /// Opens `path` for reading only, and looks ahead for a carriage return
    /// before the text's end to settle its line end.
    explicit TTextReader(const std::string& path);

    /// True when the text has ended: the end of the file or a Ctrl-Z.
    bool Eof();
    /// The next line without its line end; an empty text when the text has
    /// ended. Raises ELineTooLongError for a line longer than
    /// kMaxTextLineLength, having read no more of it than that.
    std::string ReadLine();
    /// Closes the file; the destructor closes it too, ignoring errors.
    void Close();

private:
    bool Fill();

    TFileDescriptor m_File;
    std::vector<char> m_Buffer;
    std::size_t m_Pos = 0;
    std::size_t m_End = 0;
    bool m_Ended = false;
    std::int64_t m_LineNumber = 0;
    // The character that ends a line: CR (a LF right after it belongs to the
    // same end), or LF in a text without any CR.
    char m_LineEnd = '\r';
};

/// A text file open for writing. Every failure raises EInOutError.
class TTextWriter {
public:
    /// Creates `path`, replacing a file of that name.
    static TTextWriter Create(const std::string& path);
    /// Creates `path`; fails with the system's EEXIST code when anything of
    /// that name exists, a link included, so that no file is ever replaced
    /// and no link followed.
    static TTextWriter CreateNew(const std::string& path);
    /// Opens the existing file `path` for appending, after cutting it at the
    /// first Ctrl-Z among its last 128 bytes. A missing file is "File not found".
    static TTextWriter Append(const std::string& path);

    /// Writes `line` followed by CR LF.
    void WriteLine(std::string_view line);
    /// Writes each of `lines` followed by CR LF, all with one request to the
    /// system, so that a group of lines costs one write.
    void WriteLines(const std::vector<std::string_view>& lines);
    /// Closes the file; the destructor closes it too, ignoring errors.
    void Close();
    /// The file's descriptor, for what only it offers.
    TFileDescriptor& Descriptor() { return m_File; }

private:
    explicit TTextWriter(TFileDescriptor file);

    TFileDescriptor m_File;
};
