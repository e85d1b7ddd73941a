// --detect and --rank: the lines they print, their statuses, and that they
// write nothing. (Named "Detect" and "Rank", so that a run without the C
// library's code page modules can leave them out.)
#include "CliFixture.h"

#include "SampleTexts.h"
#include "charsets/MadeTable.h"

#include "Files.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <vector>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::SizeIs;
using ::testing::StartsWith;

namespace {

// Adds nothing to CliTest: it exists for its suite name, by which a test filter can select or skip
// these tests.
class DetectTest : public CliTest {};

// One file gets no heading, so the first line of output is already the best reading. A line holds
// the charset names that share a reading, joined by commas, then the language and a number, parted
// by tabs.
TEST_F(DetectTest, PrintsTheReadingsOfAFileBestFirst) {
    Input("russian.txt", Encoded(SampleText("Russian"), "KOI8-R"));
    const TCliResult result = Run({"--detect", "russian.txt"});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = LfLines(result.out);
    // Asserted, not expected, because lines[0] below must exist. Five is what a run without --all
    // prints for this text.
    ASSERT_THAT(lines, SizeIs(5));
    // KOI8-R may stand anywhere in the comma list, so the test does not depend on the order of
    // charsets within one reading.
    EXPECT_THAT(lines[0], MatchesRegex("([A-Z0-9-]+,)*KOI8-R(,[A-Z0-9-]+)*\tRussian\t[0-9]+"));
    for (const std::string& line : lines)
        EXPECT_THAT(line, MatchesRegex("[A-Z0-9_,-]+\t[A-Za-z]+\t[0-9]+"));
}

TEST_F(DetectTest, AllPrintsEveryReading) {
    Input("russian.txt", Encoded(SampleText("Russian"), "KOI8-R"));
    const TCliResult result = Run({"--detect", "--all", "russian.txt"});
    EXPECT_EQ(result.status, 0);
    // Only a lower bound well above the five lines of the default, so the exact number of readings
    // stays free.
    EXPECT_GT(LfLines(result.out).size(), 20u);
}

TEST_F(DetectTest, NamesEachFileWhenThereAreSeveral) {
    Input("german.txt", Encoded(SampleText("German"), "CP850"));
    Input("english.txt", SampleText("English"));
    const TCliResult result = Run({"--detect", "german.txt", "english.txt"});
    EXPECT_EQ(result.status, 0);
    const std::vector<std::string> lines = LfLines(result.out);
    // Eight lines: a heading and five readings for german.txt (0 to 5), then a heading and a
    // single reading for english.txt (6 and 7).
    ASSERT_THAT(lines, SizeIs(8));
    EXPECT_EQ(lines[0], "german.txt:");
    EXPECT_THAT(lines[1], MatchesRegex("[A-Z0-9,-]*CP850[A-Z0-9,-]*\tGerman\t[0-9]+"));
    EXPECT_EQ(lines[6], "english.txt:");
    EXPECT_THAT(lines[7], MatchesRegex("ASCII\tEnglish\t[0-9]+"));
}

TEST_F(DetectTest, DataThatIsNoTextFailsButOtherFilesAreRead) {
    std::string bytes;
    // 251 is prime and does not divide 7919, so each run of 251 bytes holds every value from 0 to
    // 250 once, zero and the other control codes among them. The data is the same on every run.
    for (int i = 0; i < 4096; ++i)
        bytes += static_cast<char>((i * 7919) % 251);
    Input("data.bin", bytes);
    Input("empty.txt", "");
    const TCliResult result = Run({"--detect", "data.bin", "empty.txt"});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(LfLines(result.out),
                ElementsAre("data.bin:", "does not look like text", "empty.txt:", "empty"));
}

// A file that cannot be read is reported on standard error and turns the status to 1, but does not
// end the run. The readable file is named last to prove that.
TEST_F(DetectTest, AFileThatCannotBeReadFails) {
    Input("english.txt", SampleText("English"));
    std::filesystem::create_directory(m_Work + "folder.txt");
    const TCliResult result = Run({"--detect", "missing.txt", "folder.txt", "english.txt"});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("cannot read 'missing.txt': "));
    EXPECT_THAT(result.err, HasSubstr("cannot read 'folder.txt'"));
    EXPECT_THAT(LfLines(result.out).back(), StartsWith("ASCII\tEnglish\t"));
}

TEST_F(DetectTest, ReadsOnlyTheSample) {
    // Text first, then bytes that are no text: the sample decides.
    std::string bytes = SampleText("English");
    // Taken before the zero bytes are appended, so a sample of this size ends exactly where the
    // text does.
    const std::string size = std::to_string(bytes.size());
    bytes += std::string(5000, '\0');
    Input("mixed.dat", bytes);
    EXPECT_THAT(Run({"--detect", "--sample", size, "mixed.dat"}).out, StartsWith("ASCII\t"));
    // Without --sample the same file is read past the text into the zeros, and the verdict
    // changes.
    EXPECT_EQ(Run({"--detect", "mixed.dat"}).out, "does not look like text\n");
}

class RankTest : public CliTest {
protected:
    // CliTest's constructor has run by now, so m_Tables is set. This table joins those already in
    // the folder, atob.tbl and upper.tbl.
    RankTest() {
        WriteBytes(m_Tables + "koi8r-to-cp1251.tbl", MadeTableText(MakeTable("KOI8-R", "CP1251")));
    }
};

TEST_F(RankTest, RanksEveryTableAndTheFileAsItIsAndWritesNothing) {
    Input("russian.txt", Encoded(SampleText("Russian"), "KOI8-R"));
    const TCliResult result = Run({"--rank", "russian.txt"});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = LfLines(result.out);
    // Three tables and the row "-", which stands for the file unconverted.
    ASSERT_THAT(lines, SizeIs(4));
    // The tables that leave the text alone read as the file does; the
    // table that converts it reads as well, in the charset it converts into.
    EXPECT_THAT(lines[0], StartsWith("koi8r-to-cp1251.tbl\t"));
    // The optional group lets the "-" row stand on any line, while the pattern for the converting
    // table below must match from the very start of the output.
    EXPECT_THAT(result.out,
                MatchesRegex("(.*\n)?-\t[0-9]+\tRussian, [A-Z0-9,-]*KOI8-R[A-Z0-9,-]*\n.*"));
    EXPECT_THAT(
        result.out,
        MatchesRegex("koi8r-to-cp1251.tbl\t[0-9]+\tRussian, [A-Z0-9,-]*CP1251[A-Z0-9,-]*\n.*"));
    EXPECT_THAT(result.out, HasSubstr("atob.tbl\t"));
    EXPECT_THAT(result.out, HasSubstr("upper.tbl\t"));
    EXPECT_TRUE(Logs().empty());
    EXPECT_FALSE(std::filesystem::exists(m_Work + "C1_russian.txt"));
}

TEST_F(RankTest, ReadsEachOutputInItsTablesTargetCharset) {
    // As the sample tables are named: the target is the charset after "-to-".
    WriteBytes(m_Tables + "cp866-to-koi8r.tbl", MadeTableText(MakeTable("CP866", "KOI8-R")));
    // The input is CP1251, so this table is the right one and cp866-to-koi8r garbles the text. The
    // right one is given second in the command, so its first place must come from the ranking.
    WriteBytes(m_Tables + "cp1251-to-koi8r.tbl", MadeTableText(MakeTable("CP1251", "KOI8-R")));
    Input("russian.txt", Encoded(SampleText("Russian"), "CP1251"));
    const TCliResult result =
        Run({"--rank", "russian.txt", "-t", "cp866-to-koi8r", "-t", "cp1251-to-koi8r"});
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<std::string> lines = LfLines(result.out);
    // The place of the "-" row is not under test here. Without it the two tables stand at fixed
    // indexes.
    std::erase_if(lines, [](const std::string& line) { return line.rfind("-\t", 0) == 0; });
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_THAT(lines[0], MatchesRegex("cp1251-to-koi8r\t[0-9]+\tRussian, KOI8-R"));
    EXPECT_THAT(lines[1], StartsWith("cp866-to-koi8r\t"));
}

TEST_F(RankTest, RanksOnlyTheTablesGiven) {
    Input("english.txt", SampleText("English"));
    const TCliResult result = Run({"--rank", "english.txt", "-t", "atob", "-t", "upper.tbl"});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = LfLines(result.out);
    ASSERT_THAT(lines, SizeIs(3));
    EXPECT_EQ(lines[0].substr(0, 2), "-\t");
    EXPECT_THAT(lines[0], MatchesRegex("-\t[0-9]+\tEnglish, ASCII"));
}

// A table asked for by name and not found stops the run with status 2 before anything is printed,
// unlike a faulty table met in the folder, which gives 1.
TEST_F(RankTest, AMissingTableIsAUsageError) {
    Input("english.txt", SampleText("English"));
    const TCliResult result = Run({"--rank", "english.txt", "-t", "nosuch"});
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, HasSubstr("no table 'nosuch'"));
    EXPECT_EQ(result.out, "");
}

TEST_F(RankTest, ATableThatDoesNotLoadFailsButTheOthersAreRanked) {
    WriteBytes(m_Tables + "broken.tbl", "broken\r\n97 = x\r\n");
    Input("english.txt", SampleText("English"));
    const TCliResult result = Run({"--rank", "english.txt"});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("table 'broken.tbl' does not load"));
    // The "-" row and the three sound tables; broken.tbl gets no row, only its message on standard
    // error.
    EXPECT_THAT(LfLines(result.out), SizeIs(4));
}

struct TBadDetectOptions {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class DetectOptionTest : public CliTest, public ::testing::WithParamInterface<TBadDetectOptions> {};

// No case creates the files it names. Status 2 instead of the 1 of an unreadable file shows that
// the options are refused first.
TEST_P(DetectOptionTest, IsAUsageError) {
    const TCliResult result = Run(GetParam().args);
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, HasSubstr(GetParam().message));
}

// The first member of each case becomes part of its test name through TCaseName, so it must be
// unique and made of letters and digits. The two sample cases also cover both spellings, "--sample
// 0" and "--sample=lots".
INSTANTIATE_TEST_SUITE_P(
    Cases, DetectOptionTest,
    ::testing::Values(
        TBadDetectOptions{"DetectNoFile", {"--detect"}, "--detect needs a FILE"},
        TBadDetectOptions{"DetectAllAlone", {"--all", "x"}, "--all is for --detect only"},
        TBadDetectOptions{
            "DetectSampleZero", {"--detect", "--sample", "0", "x"}, "invalid sample size '0'"},
        TBadDetectOptions{
            "DetectSampleWord", {"--detect", "--sample=lots", "x"}, "invalid sample size 'lots'"},
        TBadDetectOptions{"DetectWithTable", {"--detect", "-t", "atob", "x"}, "-t is not for"},
        TBadDetectOptions{"RankTwoFiles", {"--rank", "a", "b"}, "--rank takes one FILE"},
        TBadDetectOptions{"RankAndDetect", {"--rank", "--detect", "a"}, "each stand alone"},
        TBadDetectOptions{"RankRecursive", {"--rank", "-r", "a"}, "are for converting files"}),
    TCaseName());

} // namespace
