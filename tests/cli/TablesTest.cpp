// Tables: the list with descriptions, a name in the tables folder, a path to
// a table anywhere, and a name that matches no table.
#include "CliFixture.h"

#include "Files.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

TEST_F(CliTest, ListTablesPrintsEachNameWithItsDescription) {
    // The long and the short option must give the same listing.
    for (const char* option : {"--list-tables", "-l"}) {
        TCliResult result = Run({option});
        EXPECT_EQ(result.status, 0) << option;
        // Names are padded to the longest plus two blanks: "atob.tbl" has 8 characters and gets 3,
        // "upper.tbl" has 9 and gets 2, so both descriptions start in the same column.
        EXPECT_THAT(LfLines(result.out),
                    UnorderedElementsAre("atob.tbl   a to b", "upper.tbl  lower to upper"));
        EXPECT_EQ(result.err, "");
    }
    EXPECT_TRUE(Logs().empty());
}

TEST_F(CliTest, ListTablesGivesTheNamesInOrderIgnoringCase) {
    // Made in an order that neither the folder's listing nor its reverse sorts.
    for (const char* name : {"m.tbl", "B.tbl", "z.tbl", "c.tbl", "A2.tbl"})
        WriteBytes(m_Tables + name, std::string(name) + "\r\n");
    TCliResult result = Run({"--list-tables"});
    EXPECT_EQ(result.status, 0);
    std::vector<std::string> names;
    // Cuts the line at its first blank, which leaves the name because no table here has a blank in
    // its name.
    for (const std::string& line : LfLines(result.out))
        names.push_back(line.substr(0, line.find(' ')));
    // Plain byte order would put "B.tbl" before "atob.tbl". "A2.tbl" still comes before
    // "atob.tbl", since '2' sorts below 't'.
    EXPECT_EQ(names, (std::vector<std::string>{"A2.tbl", "atob.tbl", "B.tbl", "c.tbl", "m.tbl",
                                               "upper.tbl", "z.tbl"}));
}

TEST_F(CliTest, ANameThatMatchesNoTableListsTheTables) {
    const std::string input = Input("a.txt", "banana");
    TCliResult result = Run({"-t", "nope", "a.txt"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_THAT(result.err, HasSubstr("convertor-cli: no table 'nope' in " + m_Tables +
                                      "; the tables there are:\n"));
    EXPECT_THAT(result.err, HasSubstr("atob.tbl   a to b\n"));
    EXPECT_THAT(result.err, HasSubstr("upper.tbl  lower to upper\n"));
    // The table is looked up before anything is created, so a wrong name leaves neither an output
    // nor a session log.
    EXPECT_FALSE(Exists(m_Work + "C1_a.txt"));
    EXPECT_TRUE(Logs().empty());
}

TEST_F(CliTest, ATablePathAnywhereIsUsedAndLoggedInFull) {
    MakeDir(m_Work + "mine");
    // The first line is always the description, so the mapping has to start on the second. 98 =
    // 122 turns b into z, hence "zanana" below.
    WriteBytes(m_Work + "mine/own.tbl", "own\r\n98 = 122\r\n");
    Input("a.txt", "banana");
    TCliResult result = Run({"-t", "mine/../mine/own.tbl", "a.txt"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(m_Work + "C1_a.txt"), "zanana");
    // The log gives the full path with "mine/.." resolved, while the error for a missing path
    // below repeats it as it was typed.
    EXPECT_THAT(LogLines(), ::testing::Contains("     using " + m_Work + "mine/own.tbl"));
    TCliResult missing = Run({"-t", "mine/missing.tbl", "a.txt"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "convertor-cli: no table file 'mine/missing.tbl'\n");
}
