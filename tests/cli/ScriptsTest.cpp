// The command line as scripts read it: result lines that name the output,
// failures' reasons on standard error apart from the results, and JSON lines
// that a strict reader parses back to the very bytes of every name.
#include "CliFixture.h"
#include "JsonReader.h"

#include "Files.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// The JSON values of the lines of `out`, each line read on its own.
std::vector<TJsonValue> JsonLines(const std::string& out) {
    std::vector<TJsonValue> values;
    // Output that does not end in a newline would mean that its last record was cut off.
    EXPECT_TRUE(out.empty() || out.back() == '\n');
    for (const std::string& line : LfLines(out))
        if (!line.empty())
            values.push_back(ReadJson(line));
    return values;
}

} // namespace

TEST_F(CliTest, FailuresGiveTheirReasonOnStandardErrorAlsoWhenQuiet) {
    Input("a.txt", "banana");
    // Both runs share one work folder, so a.txt becomes C1_a.txt in the first and C2_a.txt in the
    // second; the check below therefore stops at "C".
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-t", "atob", "a.txt", "gone.txt"},
          std::vector<std::string>{"-q", "-t", "atob", "a.txt", "gone.txt"}}) {
        TStreams streams;
        streams.errOnTerminal = true;
        const TCliResult result = Run(args, streams);
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.out, HasSubstr("a.txt -> C"));
        EXPECT_THAT(result.out, HasSubstr("gone.txt: Error : read error on input file\n"));
        // The system's reason must not leak into the results, which carry only the fixed result
        // text.
        EXPECT_THAT(result.out, Not(HasSubstr("No such file")));
        // -q drops the progress line but not the reasons.
        EXPECT_THAT(result.err, HasSubstr("convertor-cli: gone.txt: No such file or directory\n"));
    }
}

// A write that fails part way keeps what was written under the output's
// name: the result line names it, and the reason says how much it holds.
TEST_F(CliProcessTest, AFailureThatKeptAnOutputNamesIt) {
    Input("big.bin", std::string(600 * 1024, 'a'));
    TStreams streams;
    // The output would need 600 KiB, so the write fails after part of it is in place.
    streams.fileSizeLimit = 300 * 1024;
    const TCliResult result = RunProcess({"-t", "atob", "big.bin"}, streams);
    EXPECT_EQ(result.status, 1);
    // The arrow and the output's name appear although the file failed, because a partial output
    // exists. A missing input, which made no output, gets its name alone.
    EXPECT_EQ(result.out, "big.bin -> C1_big.bin: Error : Serious error\n");
    EXPECT_THAT(result.err, StartsWith("convertor-cli: big.bin: C1_big.bin: write failed: "));
    EXPECT_THAT(result.err, HasSubstr(" bytes written)\n"));
    EXPECT_TRUE(Exists(m_Work + "C1_big.bin"));
}

TEST_F(CliTest, JsonGivesALinePerFileAndOneForTheRun) {
    Input("a.txt", "banana");
    Input("same.txt", "xyz");
    TStreams streams;
    // Turns the progress line on, to show that it does not get in among the JSON lines.
    streams.errOnTerminal = true;
    const TCliResult result =
        Run({"--json", "-t", "atob", "a.txt", "same.txt", "gone.txt"}, streams);
    EXPECT_EQ(result.status, 1);
    // The progress line and the reasons stay on standard error.
    EXPECT_THAT(result.err, HasSubstr("convertor-cli: gone.txt: No such file or directory"));
    const std::vector<TJsonValue> lines = JsonLines(result.out);
    // Stops the test here if a line is missing, since the checks below index up to lines[3].
    ASSERT_EQ(lines.size(), 4u) << result.out;

    EXPECT_EQ(lines[0]["type"].text, "file");
    EXPECT_EQ(lines[0]["input"].text, "a.txt");
    EXPECT_EQ(lines[0]["output"].text, "C1_a.txt");
    EXPECT_EQ(lines[0]["result"].text, "Done");
    EXPECT_TRUE(lines[0]["reason"].IsNull());
    // "banana" has six bytes, all of them written, though only its three "a"s change.
    EXPECT_EQ(lines[0]["bytes_written"].number, 6);
    EXPECT_TRUE(lines[0]["changed"].flag);

    EXPECT_EQ(lines[1]["output"].text, "C1_same.txt");
    EXPECT_EQ(lines[1]["result"].text, "Done");
    EXPECT_FALSE(lines[1]["changed"].flag);
    // A flag that reads false would not by itself prove that the line held a JSON boolean, so the
    // kind is checked as well.
    EXPECT_EQ(lines[1]["changed"].kind, TJsonValue::TKind::Flag);

    EXPECT_EQ(lines[2]["input"].text, "gone.txt");
    // No output was made, so its name and the byte count are null, not an empty string or 0.
    EXPECT_TRUE(lines[2]["output"].IsNull());
    EXPECT_EQ(lines[2]["result"].text, "Error : read error on input file");
    EXPECT_EQ(lines[2]["reason"].text, "No such file or directory");
    // The full path of the file that failed, while "input" repeats the name as it was given.
    EXPECT_EQ(lines[2]["failed_file"].text, m_Work + "gone.txt");
    EXPECT_TRUE(lines[2]["bytes_written"].IsNull());

    EXPECT_EQ(lines[3]["type"].text, "run");
    // The counts add up: 2 done, 1 failed and 0 aborted make the 3 files. The unchanged file
    // counts as done.
    EXPECT_EQ(lines[3]["files"].number, 3);
    EXPECT_EQ(lines[3]["done"].number, 2);
    EXPECT_EQ(lines[3]["failed"].number, 1);
    EXPECT_EQ(lines[3]["aborted"].number, 0);
    EXPECT_EQ(lines[3]["log"].text, m_Logs + "10000001.log");
    EXPECT_TRUE(lines[3]["complete"].flag);
    EXPECT_TRUE(Exists(lines[3]["log"].text));
}

struct TJsonNameCase {
    const char* name;
    // Raw bytes in no particular charset; one of the cases is not valid UTF-8.
    std::string fileName;
};

void PrintTo(const TJsonNameCase& value, std::ostream* os) {
    *os << value.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one that CliTest already has.
class CliJsonNameTest : public CliTest, public ::testing::WithParamInterface<TJsonNameCase> {};

TEST_P(CliJsonNameTest, ANameComesBackAsItsOwnBytes) {
    const std::string& fileName = GetParam().fileName;
    Input(fileName, "abc");
    const TCliResult result = Run({"-t", "atob", "--json", fileName});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<TJsonValue> lines = JsonLines(result.out);
    // One line for the file and one for the run. A newline written raw from a name would split its
    // line and break this count.
    ASSERT_EQ(lines.size(), 2u) << result.out;
    EXPECT_EQ(lines[0]["input"].text, fileName);
    EXPECT_EQ(lines[0]["output"].text, "C1_" + fileName);
    // Opening the output by the name read back from the JSON shows that the name is usable as it
    // stands, not just equal to the expected text.
    EXPECT_EQ(ReadBytes(m_Work + lines[0]["output"].text), "bbc");
}

// The names hold what JSON must escape (quote, backslash, newline, the escape character) and bytes
// that are not UTF-8, which a reader must still get back unchanged.
INSTANTIATE_TEST_SUITE_P(Cli, CliJsonNameTest,
                         ::testing::Values(TJsonNameCase{"Spaces", "my notes .txt"},
                                           TJsonNameCase{"Newline", "two\nlines.txt"},
                                           TJsonNameCase{"QuoteAndBackslash", "say \"x\\y\".txt"},
                                           TJsonNameCase{"Utf8", "caf\xc3\xa9.txt"},
                                           TJsonNameCase{"NotUtf8", "caf\xe9\xff.txt"},
                                           TJsonNameCase{"Escape", "x\033[31m.txt"}),
                         TCaseName());

// Each combination is refused as a usage error that names --json, with nothing on standard output
// that a script could take for a result.
TEST_F(CliTest, JsonIsNotForTheFilterOrTheTableTasks) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--json", "-t", "atob", "-"},
          std::vector<std::string>{"--json", "--list-tables"},
          std::vector<std::string>{"--json", "--check", "atob"}}) {
        const TCliResult result = Run(args);
        // args[1] tells the three cases apart in a failure message: "-t", "--list-tables" and
        // "--check".
        EXPECT_EQ(result.status, 2) << args[1];
        EXPECT_THAT(result.err, HasSubstr("--json"));
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(CliTest, HelpSaysWhereResultsAndErrorsGo) {
    const TCliResult result = Run({"--help"});
    EXPECT_THAT(result.out, HasSubstr("standard output"));
    EXPECT_THAT(result.out, HasSubstr("standard error"));
    EXPECT_THAT(result.out, HasSubstr("--json"));
    EXPECT_THAT(result.out, HasSubstr("--exclude=PATTERN"));
}
