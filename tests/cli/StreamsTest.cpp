// What convertor-cli writes where a person reads it: with a standard stream
// closed, with names and descriptions that hold terminal controls, and when
// the session log fails in the middle of a run.
#include "CliFixture.h"

#include "Files.h"

#include <gmock/gmock.h>

#include <filesystem>

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

struct TClosedCase {
    const char* name;
    bool closeOut;
    bool closeErr;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// TClosedCase; without it a failure prints the struct as raw bytes.
void PrintTo(const TClosedCase& closed, std::ostream* os) {
    *os << closed.name;
}

// The text of the only session log; empty when there is not exactly one.
std::string OnlyLogText(const std::vector<std::string>& logs, const std::string& logsDir) {
    // No log and several logs both give "", so a caller must first assert on text the log has to
    // hold. The size check also keeps logs[0] from being read on an empty list.
    return logs.size() == 1 ? ReadBytes(logsDir + logs[0]) : "";
}

} // namespace

class ClosedStreamProcessTest : public CliTest,
                                public ::testing::WithParamInterface<TClosedCase> {};

// A closed descriptor 1 was once taken by the session log, which then got
// the result lines, and the run said nothing was wrong.
TEST_P(ClosedStreamProcessTest, ResultLinesNeverReachTheLogAndTheirLossFailsTheRun) {
    const TClosedCase& closed = GetParam();
    Input("a.txt", "banana");
    TStreams streams;
    streams.closeOut = closed.closeOut;
    streams.closeErr = closed.closeErr;
    TCliResult result = Run({"-t", "atob", "a.txt"}, streams);

    // Only a lost standard output fails the run. With just the error stream closed the result line
    // still gets out and the status stays 0.
    EXPECT_EQ(result.status, closed.closeOut ? 1 : 0) << result.err;
    // The conversion itself is finished even when its result line is lost: atob turns each a of
    // "banana" into b, which gives "bbnbnb".
    EXPECT_EQ(ReadBytes(m_Work + "C1_a.txt"), "bbnbnb");
    const std::string log = OnlyLogText(Logs(), m_Logs);
    // This must be an ASSERT and come first: on an empty log the Not checks below would pass
    // without proving anything.
    ASSERT_THAT(log, HasSubstr("\r\nDone\r\n\r\n"));
    // The result line "a.txt -> C1_a.txt: Done" ends in this text, whereas the log's own "Done"
    // stands alone on its line.
    EXPECT_THAT(log, Not(HasSubstr("a.txt: Done")));
    EXPECT_THAT(log, Not(HasSubstr("convertor-cli")));
    const std::vector<std::string> lines = CrLfLines(log);
    // rfind with position 0 can match only at the very start, so 0u means that the last line
    // begins with this text and no stray output follows the session's end.
    EXPECT_EQ(lines.back().rfind("Session ended : ", 0), 0u) << log;
    // With both streams closed the message has nowhere to go, so only the status can tell of the
    // loss.
    if (closed.closeOut && !closed.closeErr) {
        EXPECT_THAT(result.err, HasSubstr("convertor-cli: write error on standard output: "));
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, ClosedStreamProcessTest,
                         ::testing::Values(TClosedCase{"Output", true, false},
                                           TClosedCase{"Error", false, true},
                                           TClosedCase{"Both", true, true}),
                         TCaseName());

// The listing converts nothing, yet losing its output must give status 1 here too, through the
// same message as a lost result line.
TEST_F(CliProcessTest, ListingTablesToAClosedOutputFails) {
    TStreams streams;
    streams.closeOut = true;
    TCliResult result = Run({"--list-tables"}, streams);
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("write error on standard output"));
}

// fileName holds the raw bytes used on disk and on the command line, shown the text expected in
// their place. The two are equal only where nothing needs escaping.
struct TEscapeCase {
    const char* name;
    std::string fileName;
    std::string shown;
};

void PrintTo(const TEscapeCase& escape, std::ostream* os) {
    *os << escape.name;
}

class TerminalEscapeTest : public CliTest, public ::testing::WithParamInterface<TEscapeCase> {};

TEST_P(TerminalEscapeTest, NamesReachTheTerminalAsText) {
    const TEscapeCase& escape = GetParam();
    Input(escape.fileName, "abc");
    TStreams streams;
    streams.errOnTerminal = true;
    TCliResult result = Run({"-t", "atob", escape.fileName}, streams);
    EXPECT_EQ(result.status, 0);
    // The name is escaped on both sides of the arrow: "d\177" must come out as "d\x7F -> C1_d\x7F:
    // Done".
    EXPECT_EQ(result.out, escape.shown + " -> C1_" + escape.shown + ": Done\n");
    // Escaping is for display only. The output file is looked up under the raw bytes of the name,
    // with just C1_ put in front.
    EXPECT_EQ(ReadBytes(m_Work + "C1_" + escape.fileName), "bbc");
}

// A hex escape in a C++ literal takes every hex digit that follows, so "\x9B" and "31m" must stay
// separate literals. The bytes C2 9B are valid UTF-8 but encode a control, so they are escaped,
// while C3 A9 is a letter and passes. A backslash is escaped as well, or a name that really holds
// the characters \x1B would look the same as an escaped control.
INSTANTIATE_TEST_SUITE_P(
    Cli, TerminalEscapeTest,
    ::testing::Values(TEscapeCase{"ColourSequence", "x\033[31mRED", "x\\x1B[31mRED"},
                      TEscapeCase{"TitleSequence", "t\033]0;owned\007", "t\\x1B]0;owned\\x07"},
                      TEscapeCase{"Delete", "d\177", "d\\x7F"},
                      TEscapeCase{"C1Control",
                                  "c\xC2\x9B"
                                  "31m",
                                  "c\\xC2\\x9B31m"},
                      TEscapeCase{"NotUtf8", "caf\xE9", "caf\\xE9"},
                      TEscapeCase{"Backslash", "a\\b", "a\\x5Cb"},
                      TEscapeCase{"Utf8Kept", "caf\xC3\xA9", "caf\xC3\xA9"}),
    TCaseName());

TEST_F(CliTest, TableListShowsNamesAndDescriptionsAsText) {
    // The control sequence stands in both the file name and the first line, which is the
    // description, so both columns of the listing are tested.
    WriteBytes(m_Tables + "e\033[2J.tbl", "clears \033[2Jthe screen\r\n");
    TCliResult result = Run({"--list-tables"});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.out, HasSubstr("e\\x1B[2J.tbl  clears \\x1B[2Jthe screen\n"));
    EXPECT_THAT(result.out, Not(HasSubstr("\033")));
}

TEST_F(CliTest, ErrorMessagesShowNamesAsText) {
    TCliResult missing = Run({"-t", "no\033[5mpe", "a.txt"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_THAT(missing.err, HasSubstr("no table 'no\\x1B[5mpe'"));
    // The wording for an unknown option is left open; what counts is that the option's raw escape
    // byte is not echoed.
    TCliResult option = Run({"--ta\033[1mble"});
    EXPECT_EQ(option.status, 2);
    EXPECT_THAT(option.err, Not(HasSubstr("\033")));
}

TEST_F(CliTest, ProgressLineShowsTheNameAsText) {
    Input("p\033[31m.bin", std::string(8 << 20, 'a'));
    TStreams streams;
    streams.errOnTerminal = true;
    TCliResult result = Run({"-t", "atob", "p\033[31m.bin"}, streams);
    EXPECT_EQ(result.status, 0);
    // The carriage return and "\033[K" are the program's own controls, which go back to the first
    // column and erase the line. For that reason the next check bans only the name's colour
    // sequence and not every escape byte.
    EXPECT_THAT(result.err, HasSubstr("\r\033[Kp\\x1B[31m.bin: "));
    EXPECT_THAT(result.err, Not(HasSubstr("\033[31m")));
}

// The log may grow only past its first entry: the next entry's lines fail
// with "File too large", in the middle of the run.
TEST_F(CliProcessTest, ALogThatFailsDuringTheRunEndsItAndNamesTheFilesNotTried) {
    Input("a.txt", "banana");
    Input("b.txt", "abc");
    Input("c.txt", "cab");
    // A rehearsal run with the same table and first file, made only to measure how long the log is
    // up to the end of its first entry.
    ASSERT_EQ(Run({"-t", "atob", "a.txt"}).status, 0);
    const std::string firstLog = OnlyLogText(Logs(), m_Logs);
    const std::size_t firstEntryEnd = firstLog.find("\r\nDone\r\n\r\n");
    // Also catches the empty text that OnlyLogText gives when there is not exactly one log.
    ASSERT_NE(firstEntryEnd, std::string::npos);
    // The log and the output of the rehearsal are removed, so that the C1_a.txt checked at the end
    // can only come from the limited run.
    std::filesystem::remove_all(m_Logs);
    std::filesystem::remove(m_Work + "C1_a.txt");

    TStreams streams;
    // 10 is the length of the searched text "\r\nDone\r\n\r\n", so the sum before the 8 is the end
    // of the first entry. The 8 further bytes let the second entry begin but not finish: with the
    // text found at offset 200, the limit is 218 bytes.
    streams.fileSizeLimit = static_cast<long>(firstEntryEnd + 10 + 8);
    TCliResult result = Run({"-t", "atob", "a.txt", "b.txt", "c.txt"}, streams);

    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "a.txt -> C1_a.txt: Done\n");
    EXPECT_THAT(result.err, HasSubstr("File too large; the run ends here\n"));
    // b.txt, whose log entry could not be written, is named along with c.txt, in the order of the
    // command line.
    EXPECT_THAT(result.err, HasSubstr("convertor-cli: b.txt: not converted\n"
                                      "convertor-cli: c.txt: not converted\n"));
    EXPECT_THAT(result.err, Not(HasSubstr("a.txt: not converted")));
    EXPECT_EQ(ReadBytes(m_Work + "C1_a.txt"), "bbnbnb");
    EXPECT_FALSE(Exists(m_Work + "C1_b.txt"));
    EXPECT_FALSE(Exists(m_Work + "C1_c.txt"));
}

// The log fails at the end of the second entry: that file's conversion had
// ended, so its output holds it and its result is printed.
TEST_F(CliProcessTest, ALogThatFailsAtAnEntrysEndStillPrintsThatFilesResult) {
    Input("a.txt", "banana");
    Input("b.txt", "abc");
    Input("c.txt", "cab");
    ASSERT_EQ(Run({"-t", "atob", "a.txt"}).status, 0);
    const std::string firstLog = OnlyLogText(Logs(), m_Logs);
    const std::size_t headStart = firstLog.find("Converting ");
    const std::size_t firstEntryEnd = firstLog.find("\r\nDone\r\n\r\n");
    ASSERT_NE(firstEntryEnd, std::string::npos);
    std::filesystem::remove_all(m_Logs);
    std::filesystem::remove(m_Work + "C1_a.txt");

    // a's whole entry, then b's first lines, which are as long as a's, and
    // then too little room for b's result.
    TStreams streams;
    streams.fileSizeLimit = static_cast<long>(firstEntryEnd + 10 + firstEntryEnd + 2 - headStart);
    TCliResult result = Run({"-t", "atob", "a.txt", "b.txt", "c.txt"}, streams);

    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "a.txt -> C1_a.txt: Done\nb.txt -> C1_b.txt: Done\n");
    EXPECT_THAT(result.err, HasSubstr("File too large; the run ends here\n"));
    EXPECT_THAT(result.err, HasSubstr("convertor-cli: c.txt: not converted\n"));
    EXPECT_THAT(result.err, Not(HasSubstr("b.txt: not converted")));
    EXPECT_EQ(ReadBytes(m_Work + "C1_b.txt"), "bbc");
    EXPECT_FALSE(Exists(m_Work + "C1_c.txt"));
}

// Keeps the help text in step with the test above: a run may end early, and the help must say
// where the remaining files are named.
TEST_F(CliTest, HelpNoLongerPromisesThatEveryFileIsTried) {
    TCliResult result = Run({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.out, Not(HasSubstr("every file was tried")));
    EXPECT_THAT(result.out, HasSubstr("files not tried are named on standard"));
}
