// The table checker: every problem with its line and reason, and the
// warnings about tables that load.
#include "engine/TableCheck.h"

#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

namespace {

// One table file and what the checker must say about it. Findings are compared as text and in
// order, so the line number, the quoted line and the reason are all checked at once.
struct TCheckCase {
    const char* name;
    std::string text;
    // An empty list also states that the table loads, since the tests compare Loads() with it.
    std::vector<std::string> errors;
    // Warnings do not stop a table from loading. A table with an error is expected to give none,
    // as the last row shows with its repeated 65=97.
    std::vector<std::string> warnings;
};

std::vector<std::string> Texts(const std::vector<TTableFinding>& findings) {
    std::vector<std::string> texts;
    for (const TTableFinding& finding : findings)
        texts.push_back(FindingText(finding));
    return texts;
}

const TCheckCase kCheckCases[] = {
    {"GoodTable", "d\r\n65=97\r\n66=98\r\n", {}, {}},
    {"TargetNotANumber",
     "d\r\n1=2\r\n3=4\r\n\r\n5=6\r\n7=8\r\n65=97x\r\n",
     {"line 7: '65=97x': the target is not a number"},
     {}},
    {"EveryFaultyLineIsFound",
     "d\r\n65\r\n=97\r\n65=\r\n6 5=97\r\n256=1\r\n-1=1\r\n66=98\r\n",
     {"line 2: '65': there is no '=' (a mapping line reads SOURCE=TARGET)",
      "line 3: '=97': the source is missing", "line 4: '65=': the target is missing",
      "line 5: '6 5=97': the source is not a number",
      "line 6: '256=1': the source 256 is outside 0..255",
      "line 7: '-1=1': the source -1 is outside 0..255"},
     {}},
    {"LinesOfALineFeedTableAreCounted",
     "d\n65=97\n\nremark\n",
     {"line 4: 'remark': there is no '=' (a mapping line reads SOURCE=TARGET)"},
     {}},
    {"ShownLineIsTrimmedAndCutShort",
     "d\r\n\t 65=" + std::string(100, '9') + " \r\n",
     {"line 2: '65=" + std::string(57, '9') + "...': the target is not a number"},
     {}},
    {"EmptyTableMapsNothing", "", {}, {"the table maps nothing: every byte passes unchanged"}},
    {"IdentityLinesMapNothing",
     "d\r\n65=65\r\n",
     {},
     {"the table maps nothing: every byte passes unchanged"}},
    {"LineFeedsInACrFileTakeTheWholeTable",
     "d\n65=97\n66=98\r",
     {},
     {"the table maps nothing: every byte passes unchanged (its line feeds are no line ends, "
      "since the file holds carriage returns, so line 1 runs to the end)"}},
    {"SameSourceTwiceLaterWins",
     "d\r\n65=97\r\n66=98\r\n65=99\r\n",
     {},
     {"line 4: '65=99': byte 65 is mapped on line 2 too; this later line wins"}},
    {"TwoSourcesOneTarget",
     "d\r\n65=97\r\n66=$61\r\n67=99\r\n",
     {},
     {"line 3: '66=$61': byte 66 becomes 97 as byte 65 does (line 2): the table cannot be "
      "reversed"}},
    {"RepeatThatFreesTheTargetIsNoSharedTarget",
     "d\r\n65=97\r\n66=97\r\n66=98\r\n",
     {},
     {"line 4: '66=98': byte 66 is mapped on line 3 too; this later line wins"}},
    // The low 8 bits are stored, as the loader stores them, with a warning:
    // 300 is more likely a slip than a wish for 44.
    {"TargetOutsideAByteIsStoredAsItsLowBits",
     "d\r\n65=300\r\n66=-1\r\n67=254\r\n68=$100\r\n",
     {},
     {"line 2: '65=300': target 300 is stored as 44", "line 3: '66=-1': target -1 is stored as 255",
      "line 5: '68=$100': target 256 is stored as 0"}},
    {"ALineLongerThanTheLimitIsAnError",
     "d\r\n65=97\r\n" + std::string(70000, '9') + "\r\n",
     {"line 3 is longer than 65536 bytes: this is no text file"},
     {}},
    {"NoWarningsForATableThatDoesNotLoad",
     "d\r\n65=97\r\n65=97\r\nbad=1\r\n",
     {"line 4: 'bad=1': the source is not a number"},
     {}},
};

class TableCheckCase : public testing::TestWithParam<TCheckCase> {};

TEST_P(TableCheckCase, FindsEveryProblemAndWarning) {
    const TCheckCase& c = GetParam();
    TTempDir dir;
    WriteBytes(dir / "t.tbl", c.text);
    const TTableCheck check = CheckConversionTable(dir / "t.tbl");
    EXPECT_EQ(Texts(check.errors), c.errors);
    EXPECT_EQ(Texts(check.warnings), c.warnings);
    // Loading depends on the errors alone; a row with warnings and no errors must still load.
    EXPECT_EQ(check.Loads(), c.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Tables, TableCheckCase, testing::ValuesIn(kCheckCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TableCheck, KeepsTheDescriptionAndTheMapOfTheLinesThatParse) {
    TTempDir dir;
    // Four lines: the description, a mapping, a line that does not parse and another mapping. The
    // last one shows that the check goes on after an error.
    WriteBytes(dir / "t.tbl", " Latin to upper \r\n97=65\r\nbad\r\n98=66\r\n");
    const TTableCheck check = CheckConversionTable(dir / "t.tbl");
    // The description keeps its outer spaces, unlike a mapping line quoted in a finding, which is
    // trimmed.
    EXPECT_EQ(check.description, " Latin to upper ");
    EXPECT_FALSE(check.Loads());
    EXPECT_EQ(check.map[97], 65);
    EXPECT_EQ(check.map[98], 66);
    // A byte that no line mentions maps to itself.
    EXPECT_EQ(check.map[99], 99);
}

TEST(TableCheck, AFileThatCannotBeReadIsAnErrorOfTheWholeTable) {
    TTempDir dir;
    MakeDir(dir / "folder.tbl");
    const TTableCheck missing = CheckConversionTable(dir / "none.tbl");
    EXPECT_EQ(Texts(missing.errors),
              std::vector<std::string>{"the file cannot be read: No such file or directory"});
    EXPECT_EQ(missing.errors.at(0).line, 0);
    const TTableCheck folder = CheckConversionTable(dir / "folder.tbl");
    EXPECT_EQ(Texts(folder.errors),
              std::vector<std::string>{"the file cannot be read: Is a directory"});
    // Nobody opens this pipe for writing, so a check that opened it in the plain blocking way
    // would wait here forever instead of reporting it.
    ASSERT_EQ(mkfifo((dir / "pipe.tbl").c_str(), 0600), 0);
    const TTableCheck pipe = CheckConversionTable(dir / "pipe.tbl");
    EXPECT_EQ(Texts(pipe.errors),
              std::vector<std::string>{"the file cannot be read: not a regular file"});
}

// The streaming form hands over the same findings in the same order, and
// stops when its reader says so: a reader gone away (| head) must not keep
// the check reading a table of a hundred megabytes.
TEST(TableCheck, StreamsTheFindingsInOrderAndStopsWhenTold) {
    TTempDir dir;
    for (const TCheckCase& c : kCheckCases) {
        // The rows take turns under the same file name, so each check must see the current row's
        // text and nothing of the row before.
        WriteBytes(dir / "t.tbl", c.text);
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
        // The callback's return value asks for more findings (true) or ends the check (false). The
        // function's own result says whether the table loads, so it must agree with Loads() in the
        // other form.
        const bool loads =
            CheckConversionTable(dir / "t.tbl", [&](bool isError, const TTableFinding& finding) {
                (isError ? errors : warnings).push_back(FindingText(finding));
                return true;
            });
        // This loop is one test for all rows, so the row's name is added to tell which one failed.
        EXPECT_EQ(errors, c.errors) << c.name;
        EXPECT_EQ(warnings, c.warnings) << c.name;
        EXPECT_EQ(loads, c.errors.empty()) << c.name;
    }

    std::string lines = "d\r\n";
    // Each round adds a line without '=' and one whose target does not fit a byte. Without the
    // stop, the faulty lines alone would bring a thousand calls.
    for (int i = 0; i < 1000; ++i)
        lines += "bad\r\n65=300\r\n";
    WriteBytes(dir / "t.tbl", lines);
    int calls = 0;
    // The reader refuses to go on at its first finding, and the result is false because the table
    // has an error.
    EXPECT_FALSE(CheckConversionTable(dir / "t.tbl", [&calls](bool, const TTableFinding&) {
        ++calls;
        return false;
    }));
    // One call exactly: once the callback has returned false it must not be called again, though
    // 999 more faulty lines follow.
    EXPECT_EQ(calls, 1);
}

} // namespace
