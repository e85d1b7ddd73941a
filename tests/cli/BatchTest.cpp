// File mode: outputs beside the inputs, result lines, the session log as the
// window writes it, and the status of runs in which files fail.
#include "CliFixture.h"

#include "Files.h"

#include <gmock/gmock.h>

#include <functional>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;

namespace {

// The five lines of a conversion entry.
std::vector<std::string> Entry(const std::string& input, const std::string& output,
                               const std::string& table, const std::string& result) {
    // The empty last string is the blank line that ends an entry, which is why callers compare
    // slices of exactly five lines.
    return {"Converting " + input, "     to " + output, "     using " + table, result, ""};
}

} // namespace

TEST_F(CliTest, ConvertsEachFileInOrderAndLogsItAsTheWindowDoes) {
    // The files are made and passed as b then a, so a run that sorted its inputs would swap the
    // result lines and log entries below.
    Input("b.txt", "abc");
    Input("a.txt", "banana");
    TCliResult result = Run({"-t", "atob", "b.txt", "a.txt"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "b.txt -> C1_b.txt: Done\na.txt -> C1_a.txt: Done\n");
    EXPECT_EQ(result.err, "");
    // The table maps only 97 to 98, so "abc" becomes "bbc" while b and c stay as they are.
    EXPECT_EQ(ReadBytes(m_Work + "C1_b.txt"), "bbc");
    EXPECT_EQ(ReadBytes(m_Work + "C1_a.txt"), "bbnbnb");
    EXPECT_EQ(ReadBytes(m_Work + "b.txt"), "abc");

    EXPECT_THAT(Logs(), ElementsAre("10000001.log"));
    std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[0], "Korvantile Converter 1.0");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Session 10000001");
    EXPECT_THAT(lines[3], StartsWith("started on "));
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "Getting list of tables :");
    EXPECT_EQ(lines[6], "Getting list of tables : 2 tables found");
    // The two table names may come in either order, so this slice is compared without regard to
    // order.
    EXPECT_THAT(std::vector<std::string>(lines.begin() + 7, lines.begin() + 9),
                UnorderedElementsAre("     atob.tbl", "     upper.tbl"));
    EXPECT_EQ(lines[9], "");
    // The run was given "atob", but the log holds the full path with the extension.
    const std::string table = m_Tables + "atob.tbl";
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 10, lines.begin() + 15),
              Entry(m_Work + "b.txt", m_Work + "C1_b.txt", table, "Done"));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 15, lines.begin() + 20),
              Entry(m_Work + "a.txt", m_Work + "C1_a.txt", table, "Done"));
    EXPECT_EQ(lines[20], "");
    EXPECT_EQ(lines[21], "Korvantile Converter 1.0");
    EXPECT_THAT(lines[22], StartsWith("Session ended : "));
}

// The built program, started as the user starts it, gives what its entry
// gives inside the test program.
TEST_F(CliProcessTest, TheBuiltProgramConvertsAndLogsAsItsEntryDoes) {
    Input("b.txt", "abc");
    // RunProcess is called directly because Run would choose the in-process path for these default
    // streams. The missing second file also shows that a failure reaches the exit status of the
    // real process.
    TCliResult result = RunProcess({"-t", "atob", "b.txt", "missing.txt"});
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(result.out,
              "b.txt -> C1_b.txt: Done\nmissing.txt: Error : read error on input file\n");
    EXPECT_EQ(result.err, "convertor-cli: missing.txt: No such file or directory\n");
    EXPECT_EQ(ReadBytes(m_Work + "C1_b.txt"), "bbc");
    EXPECT_THAT(Logs(), ElementsAre("10000001.log"));
}

TEST_F(CliTest, EachRunTakesTheNextOutputNameAndTheNextLog) {
    Input("a.txt", "banana");
    EXPECT_EQ(Run({"-t", "atob", "a.txt"}).status, 0);
    // C1_a.txt exists by now, so this run has to move on to C2_a.txt and leave the first output as
    // it was.
    TCliResult second = Run({"-t", "upper", "a.txt"});
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(ReadBytes(m_Work + "C1_a.txt"), "bbnbnb");
    // The upper table maps only 97 to 65 and 98 to 66, so the n's stay lower case: "banana" gives
    // "BAnAnA".
    EXPECT_EQ(ReadBytes(m_Work + "C2_a.txt"), "BAnAnA");
    // With two logs LogLines would report a failure, so only the names are compared.
    EXPECT_THAT(Logs(), ElementsAre("10000001.log", "10000002.log"));
}

TEST_F(CliTest, AFileGivenTwiceIsConvertedOnce) {
    const std::string input = Input("a.txt", "banana");
    // All four spellings reach the same file, since the run's current folder is m_Work, which ends
    // in "work/". The result line keeps the first spelling given.
    TCliResult result = Run({"-t", "atob", "a.txt", "./a.txt", input, "../work/a.txt"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "a.txt -> C1_a.txt: Done\n");
    EXPECT_TRUE(Exists(m_Work + "C1_a.txt"));
    EXPECT_FALSE(Exists(m_Work + "C2_a.txt"));
    std::vector<std::string> lines = LogLines();
    // The log names the input by its full path, whichever spelling was given, so one search finds
    // every entry for it.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Converting " + input), 1);
}

TEST_F(CliTest, ANameWithANewlineIsConvertedAndWrittenEscaped) {
    const std::string input = Input("new\nline.txt", "banana");
    TCliResult result = Run({"-t", "atob", "new\nline.txt"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "new\\x0Aline.txt -> C1_new\\x0Aline.txt: Done\n");
    // Only the printed and logged text is escaped; the file on disk keeps the real newline (byte
    // 0x0A) in its name. A raw newline in the log would split the entry's line in two.
    EXPECT_EQ(ReadBytes(m_Work + "C1_new\nline.txt"), "bbnbnb");
    EXPECT_EQ(ReadBytes(input), "banana");
    std::vector<std::string> lines = LogLines();
    EXPECT_THAT(lines, ::testing::Contains("Converting " + m_Work + "new\\x0Aline.txt"));
}

// A run in which one file fails: the other files are still converted, the
// failure is printed and logged with its result text, and the status is 1.
struct TFailureCase {
    const char* name;
    // Sets up the failing file just before the run. The folders come as arguments because a lambda
    // outside the fixture cannot reach its protected members.
    std::function<void(CliTest&, const std::string& work, const std::string& tables)> prepare;
    // Given with its extension, since the test appends it to the tables folder to get the path
    // expected in the log.
    std::string table;
    const char* failing;
    const char* result;
    // What the result line names after the fixed text: the table, the input
    // or the output ('t', 'i', 'o'), and the reason.
    char faulty;
    const char* reason;
};

void PrintTo(const TFailureCase& failure, std::ostream* os) {
    *os << failure.name;
}

// CliTest supplies the folders and the run, and the second base supplies GetParam; TEST_P needs
// both in one fixture.
class FailureTest : public CliTest, public ::testing::WithParamInterface<TFailureCase> {
protected:
    void Prepare() { GetParam().prepare(*this, m_Work, m_Tables); }
};

TEST_P(FailureTest, IsPrintedAndLoggedAndTheOtherFilesAreConverted) {
    const TFailureCase& failure = GetParam();
    Input("first.txt", "abc");
    Input("last.txt", "cab");
    Prepare();
    // The failing file stands between two good ones, so the test sees both that earlier output is
    // kept and that the run goes on afterwards.
    TCliResult result = Run({"-t", failure.table, "first.txt", failure.failing, "last.txt"});
    EXPECT_EQ(result.status, 1);
    // The result line holds the log's fixed text; the reason, naming the
    // file at fault unless it is the input, goes to standard error.
    const std::string faulty =
        failure.faulty == 'o' ? "C1_" + std::string(failure.failing) + ": " : "";
    EXPECT_EQ(result.out, "first.txt -> C1_first.txt: Done\n" + std::string(failure.failing) +
                              ": " + failure.result + "\nlast.txt -> C1_last.txt: Done\n");
    EXPECT_EQ(result.err, "convertor-cli: " + std::string(failure.failing) + ": " + faulty +
                              failure.reason + "\n");
    EXPECT_EQ(ReadBytes(m_Work + "first.txt"), "abc");
    EXPECT_TRUE(Exists(m_Work + "C1_last.txt"));
    const std::string failing = m_Work + failure.failing;
    const std::string table = m_Tables + failure.table;
    const std::vector<std::string> lines = LogLines();
    const auto entry = std::find(lines.begin(), lines.end(), "Converting " + failing);
    // Fatal, because the slice below starts at this iterator and reads five lines from it.
    ASSERT_NE(entry, lines.end());
    // A failed entry has the same five lines as a successful one and still names the output it
    // would have had.
    EXPECT_EQ(std::vector<std::string>(entry, entry + 5),
              Entry(failing, m_Work + "C1_" + failure.failing, table, failure.result));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, FailureTest,
    ::testing::Values(TFailureCase{"MissingInput",
                                   [](CliTest&, const std::string&, const std::string&) {},
                                   "atob.tbl", "missing.txt", "Error : read error on input file",
                                   'i', "No such file or directory"},
                      TFailureCase{"FolderAsInput",
                                   [](CliTest&, const std::string& work, const std::string&) {
                                       MakeDir(work + "folder");
                                   },
                                   "atob.tbl", "folder", "Error : read error on input file", 'i',
                                   "Is a directory"},
                      TFailureCase{"EmptyInput",
                                   [](CliTest&, const std::string& work, const std::string&) {
                                       // An input of zero bytes counts as a read error instead of
                                       // giving an empty output.
                                       WriteBytes(work + "empty.txt", "");
                                   },
                                   "atob.tbl", "empty.txt", "Error : read error on input file", 'i',
                                   "the file is empty"},
                      TFailureCase{"OutputNameIsAFolder",
                                   [](CliTest&, const std::string& work, const std::string&) {
                                       WriteBytes(work + "a.txt", "banana");
                                       // A folder holding the output's name does not make the run
                                       // move on to C2_a.txt. The error therefore reads "a.txt:
                                       // C1_a.txt: Is a directory", with the output named as the
                                       // file at fault.
                                       MakeDir(work + "C1_a.txt");
                                   },
                                   "atob.tbl", "a.txt", "Error : write error on output file", 'o',
                                   "Is a directory"}),
    TCaseName());

TEST_F(CliTest, AnUnwritableOutputFolderIsAWriteError) {
    // Root may write any folder; /proc refuses new files to root too, and
    // its files read as regular files.
    TCliResult result = Run({"-t", "atob", "/proc/version"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "/proc/version: Error : write error on output file\n");
    // The output belongs beside its input, so it is looked for in /proc and not in the work
    // folder.
    EXPECT_EQ(result.err, "convertor-cli: /proc/version: /proc/C1_version: "
                          "No such file or directory\n");
    EXPECT_FALSE(Exists("/proc/C1_version"));
}

TEST_F(CliProcessTest, AReaderThatGoesAwayLeavesEveryFileConvertedAndLogged) {
    Input("a.txt", "banana");
    Input("b.txt", "abc");
    TStreams streams;
    // This setting makes RunsInProcess false, so Run starts a real process whose standard output
    // is a pipe with no reader.
    streams.outToClosedPipe = true;
    TCliResult result = Run({"-t", "atob", "a.txt", "b.txt"}, streams);
    // Status 1 means the program ended by itself. Had SIGPIPE (13) killed it, Wait would have
    // returned 128 + 13 = 141.
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("write error on standard output"));
    EXPECT_EQ(ReadBytes(m_Work + "C1_a.txt"), "bbnbnb");
    EXPECT_EQ(ReadBytes(m_Work + "C1_b.txt"), "bbc");
    const std::vector<std::string> lines = LogLines();
    // Guards the index of the last line below, as LogLines returns an empty list when there is not
    // exactly one log.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Done"), 2);
    EXPECT_THAT(lines[lines.size() - 1], StartsWith("Session ended : "));
}
