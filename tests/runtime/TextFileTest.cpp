// Reading and writing text files by the program's line-end and Ctrl-Z rules.
#include "runtime/TextFile.h"

#include "Files.h"
#include "IoErrorAssert.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <vector>

namespace {

// Checks how text files are split into lines, written and extended, by comparing exact bytes and
// lines. This helper drives the reader as a caller would: Eof is asked before each ReadLine,
// because an empty text may be a real empty line, and Close comes last. The writer tests go
// through Create, CreateNew or Append, then WriteLine and Close, and read the bytes back. Failures
// are compared by code and message.
std::vector<std::string> ReadAllLines(const std::string& path) {
    TTextReader reader(path);
    std::vector<std::string> lines;
    while (!reader.Eof())
        lines.push_back(reader.ReadLine());
    reader.Close();
    return lines;
}

struct TReadCase {
    const char* name;
    std::string content;
    std::vector<std::string> lines;
};

} // namespace

// A CR before the first Ctrl-Z decides for the whole file: with one, a lone LF is an ordinary
// character; without one, LF ends the lines. So "a\nb\nc\r" is a single line, while "a\nb\nc" is
// three. A line end at the very end of the text adds no empty line after it.
TEST(TextReader, SplitsLinesByTheProgramsRules) {
    // Literals are split after "\x1a" because a hexadecimal escape takes in as many digits as
    // follow, and a "c" or "b" behind it would become part of the number.
    const TReadCase cases[] = {
        {"empty file", "", {}},
        {"CR LF ends", "a\r\nb\r\n", {"a", "b"}},
        {"CR alone ends", "a\rb\r", {"a", "b"}},
        {"LF alone is a character beside a CR", "a\nb\nc\r", {"a\nb\nc"}},
        {"lone LF inside a CR LF file",
         "desc\nstill desc\r\n65=97\r\n",
         {"desc\nstill desc", "65=97"}},
        {"LF ends lines in a file without CR", "a\nb\nc", {"a", "b", "c"}},
        {"LF file with a last line end", "a\nb\n", {"a", "b"}},
        {"empty lines of a LF file", "\n\n", {"", ""}},
        {"LF file ended by Ctrl-Z",
         std::string("a\nb\x1a"
                     "c\nd"),
         {"a", "b"}},
        {"a CR after the Ctrl-Z does not count",
         std::string("a\nb\x1a"
                     "\r\n"),
         {"a", "b"}},
        {"a CR before a Ctrl-Z counts",
         std::string("a\nb\r\x1a"
                     "c\n"),
         {"a\nb"}},
        {"LF CR", "a\n\rb", {"a\n", "b"}},
        {"last line without end", "a\r\nb", {"a", "b"}},
        {"empty lines", "\r\n\r\r\n", {"", "", ""}},
        {"CR LF LF", "a\r\n\nb", {"a", "\nb"}},
        {"Ctrl-Z ends the text",
         std::string("a\r\nb\x1a"
                     "c\r\nd"),
         {"a", "b"}},
        {"Ctrl-Z at a line start",
         std::string("a\r\n\x1a"
                     "b"),
         {"a"}},
        {"Ctrl-Z first",
         std::string("\x1a"
                     "a"),
         {}},
        {"NUL and high bytes stay", std::string("\0\xff\x80", 3), {std::string("\0\xff\x80", 3)}},
    };
    TTempDir dir;
    for (const TReadCase& c : cases) {
        WriteBytes(dir / "t.txt", c.content);
        EXPECT_EQ(ReadAllLines(dir / "t.txt"), c.lines) << c.name;
    }
}

TEST(TextReader, LinesUpToTheLimitCrossBufferBoundaries) {
    TTempDir dir;
    // Exactly as long as the limit allows, so this line must still be accepted.
    std::string longLine(kMaxTextLineLength, 'x');
    // The CR of the first line lands exactly at the end of a 64 KiB read.
    std::string first(65535, 'a');
    WriteBytes(dir / "t.txt", first + "\r\n" + longLine + "\r\nend");
    // The LF that belongs to the first line's CR arrives with the next read. If the reader forgot
    // the CR in between, the second line would begin with a stray LF.
    EXPECT_EQ(ReadAllLines(dir / "t.txt"), (std::vector<std::string>{first, longLine, "end"}));
}

// A file that is no text, such as one line of a gigabyte, is refused at the
// limit instead of being held whole.
TEST(TextReader, ALineLongerThanTheLimitIsRefusedWithItsNumber) {
    TTempDir dir;
    WriteBytes(dir / "t.txt", "one\r\n" + std::string(kMaxTextLineLength, 'x') + "\r\n" +
                                  std::string(kMaxTextLineLength + 1, 'y') + "\r\nlast\r\n");
    TTextReader reader(dir / "t.txt");
    EXPECT_EQ(reader.ReadLine(), "one");
    // A line of exactly the limit passes; the third, one byte longer, is the first to be refused.
    // Line ends are not counted in the length.
    EXPECT_EQ(reader.ReadLine().size(), kMaxTextLineLength);
    try {
        reader.ReadLine();
        ADD_FAILURE() << "no error";
    } catch (const ELineTooLongError& error) {
        EXPECT_EQ(error.Line(), 3);
        EXPECT_STREQ(error.what(), "line 3 is longer than 65536 bytes: this is no text file");
    }
}

// The look-ahead for a CR reads past its first buffer: a CR far into the
// file keeps the first platform's rules for every line before it.
TEST(TextReader, ACarriageReturnPastTheFirstBufferSettlesTheLineEnd) {
    TTempDir dir;
    std::string lines;
    // Each line has 6 bytes, so the loop stops at 200004 bytes, or 33334 lines, well past a 64 KiB
    // buffer.
    while (lines.size() < 200000)
        lines += "65=97\n";
    // Its one long first line is more than a text line may hold.
    WriteBytes(dir / "cr.txt", lines + "end\r");
    // The CR at the end turns each LF before it into a character, which makes one line of 200007
    // bytes, over the limit of 65536.
    EXPECT_THROW(ReadAllLines(dir / "cr.txt"), ELineTooLongError);
    WriteBytes(dir / "lf.txt", lines + "end");
    const std::vector<std::string> read = ReadAllLines(dir / "lf.txt");
    // The 33334 short lines and the last one without a line end make 33335.
    ASSERT_EQ(read.size(), lines.size() / 6 + 1);
    EXPECT_EQ(read.front(), "65=97");
    EXPECT_EQ(read.back(), "end");
}

TEST(TextReader, ReadLineAfterTheEndGivesAnEmptyText) {
    TTempDir dir;
    WriteBytes(dir / "t.txt", "only");
    TTextReader reader(dir / "t.txt");
    EXPECT_EQ(reader.ReadLine(), "only");
    EXPECT_TRUE(reader.Eof());
    // Reading past the end raises no error, so a loop that does not ask Eof would go on receiving
    // empty lines.
    EXPECT_EQ(reader.ReadLine(), "");
}

TEST(TextReader, OpenFailuresAreInputOutputErrors) {
    TTempDir dir;
    MakeDir(dir / "folder.tbl");
    // The error comes from the constructor, so no reader exists afterwards that would need
    // closing.
    EXPECT_IO_ERROR(TTextReader(dir / "missing.txt"), 2, "File not found");
    EXPECT_IO_ERROR(TTextReader(dir / "nowhere/missing.txt"), 3, "Invalid filename");
    EXPECT_IO_ERROR(TTextReader(dir / "folder.tbl"), 5, "File access denied");
}

// A pipe with no writer would block the open for ever; a device is no text.
TEST(TextReader, AnythingButARegularFileIsRefusedWithoutWaiting) {
    TTempDir dir;
    ASSERT_EQ(mkfifo((dir / "pipe.tbl").c_str(), 0600), 0);
    EXPECT_IO_ERROR(TTextReader(dir / "pipe.tbl"), 5, "File access denied");
    EXPECT_IO_ERROR(TTextReader("/dev/null"), 5, "File access denied");
}

TEST(TextReader, CloseTwiceIsAnError) {
    TTempDir dir;
    WriteBytes(dir / "t.txt", "x");
    TTextReader reader(dir / "t.txt");
    reader.Close();
    // Closing reports a file that is not open as 103, the code for reading, where a closed writer
    // gives 105 on writing.
    EXPECT_IO_ERROR(reader.Close(), 103, "I/O error 103");
}

TEST(TextWriter, CreateWritesEveryLineWithCrLfAndReplacesTheFile) {
    TTempDir dir;
    // The old content has 26 bytes and the new 15, so a file that was not cut first would show 11
    // old bytes at its end.
    WriteBytes(dir / "t.txt", "old content that is longer");
    TTextWriter writer = TTextWriter::Create(dir / "t.txt");
    writer.WriteLine("first");
    writer.WriteLine("");
    writer.WriteLine("last");
    writer.Close();
    EXPECT_EQ(ReadBytes(dir / "t.txt"), "first\r\n\r\nlast\r\n");
}

TEST(TextWriter, CreateNewNeverReplacesAnything) {
    TTempDir dir;
    WriteBytes(dir / "taken.log", "keep");
    MakeDir(dir / "folder.log");
    // 17 is the system's EEXIST, which has no code of the program's own. A folder of that name
    // counts as taken just as a file does.
    EXPECT_IO_ERROR(TTextWriter::CreateNew(dir / "taken.log"), ioOtherSystemError, "I/O error 17");
    EXPECT_IO_ERROR(TTextWriter::CreateNew(dir / "folder.log"), ioOtherSystemError, "I/O error 17");
    EXPECT_EQ(ReadBytes(dir / "taken.log"), "keep");
    TTextWriter writer = TTextWriter::CreateNew(dir / "new.log");
    writer.WriteLine("x");
    writer.Close();
    EXPECT_EQ(ReadBytes(dir / "new.log"), "x\r\n");
}

// True when creating `path` anew fails with an error that IsAlreadyExists
// accepts; a creation that succeeds fails the test.
bool CreateNewFailsAsAlreadyExists(const std::string& path) {
    try {
        TTextWriter::CreateNew(path);
    } catch (const EInOutError& error) {
        return IsAlreadyExists(error);
    }
    ADD_FAILURE() << path << " was created";
    // Reached only after the failure above was recorded; the value merely completes the function.
    return false;
}

// The session log's numbering moves on only on this error, so it must be
// exactly what creating a taken name raises.
TEST(TextWriter, CreateNewOnATakenNameIsAlreadyExistsAndNothingElseIs) {
    TTempDir dir;
    WriteBytes(dir / "taken.log", "keep");
    MakeDir(dir / "folder.log");
    EXPECT_TRUE(CreateNewFailsAsAlreadyExists(dir / "taken.log"));
    EXPECT_TRUE(CreateNewFailsAsAlreadyExists(dir / "folder.log"));
    // Here the parent is missing, and in the next check a file stands in its place. Neither may
    // pass for a taken name, since a caller trying the next number would then go on in vain.
    EXPECT_FALSE(CreateNewFailsAsAlreadyExists(dir / "missing/new.log"));
    EXPECT_FALSE(CreateNewFailsAsAlreadyExists(dir / "taken.log/new.log"));
}

// Appending cuts the file at the Ctrl-Z, so that the new line does not land behind the end mark,
// where a reader would not see it. The first mark in the range counts: "a", Ctrl-Z, "b", Ctrl-Z,
// "c" is cut back to "a". A last line without an end gets none added, hence "anew".
TEST(TextWriter, AppendCutsAtTheFirstCtrlZOfTheLast128Bytes) {
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    // 202 bytes in all: the last 128 begin at offset 74, and the Ctrl-Z at offset 1 lies outside
    // them.
    const std::string early = std::string("a\x1a") + std::string(200, 'b');
    const Case cases[] = {
        {"no Ctrl-Z", "a\r\n", "a\r\nnew\r\n"},
        {"Ctrl-Z at the end", "a\r\n\x1a", "a\r\nnew\r\n"},
        {"first of two",
         "a\x1a"
         "b\x1a"
         "c",
         "anew\r\n"},
        {"Ctrl-Z before the last 128 bytes stays", early, early + "new\r\n"},
        {"empty file", "", "new\r\n"},
    };
    TTempDir dir;
    for (const Case& c : cases) {
        WriteBytes(dir / "t.log", c.before);
        TTextWriter writer = TTextWriter::Append(dir / "t.log");
        writer.WriteLine("new");
        writer.Close();
        EXPECT_EQ(ReadBytes(dir / "t.log"), c.after) << c.name;
    }
}

TEST(TextWriter, FailuresAreInputOutputErrors) {
    TTempDir dir;
    MakeDir(dir / "folder");
    EXPECT_IO_ERROR(TTextWriter::Append(dir / "missing.log"), 2, "File not found");
    EXPECT_IO_ERROR(TTextWriter::Append(dir / "nowhere/missing.log"), 3, "Invalid filename");
    EXPECT_IO_ERROR(TTextWriter::Create(dir / "nowhere/new.log"), 3, "Invalid filename");
    EXPECT_IO_ERROR(TTextWriter::Create(dir / "folder"), 5, "File access denied");
    EXPECT_IO_ERROR(TTextWriter::Append(dir / "folder"), 5, "File access denied");

    // Append accepts this device although the reader refuses devices.
    TTextWriter full = TTextWriter::Append("/dev/full");
    // The error appears at WriteLine itself and not later at Close, so a caller learns which line
    // was lost.
    EXPECT_IO_ERROR(full.WriteLine("x"), 101, "Disk full");
    // Closing after a failed write must not throw again; from then on a write fails as not open,
    // with 105.
    full.Close();
    EXPECT_IO_ERROR(full.WriteLine("x"), 105, "I/O error 105");
}
