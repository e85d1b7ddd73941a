// --check, the run that a table that does not load stops before it starts,
// and tables whose lines end in line feeds alone.
#include "CliFixture.h"

#include "Files.h"
#include "Sanitizers.h"

#include "runtime/FileSystem.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>

using ::testing::HasSubstr;

TEST_F(CliTest, CheckPrintsEveryProblemAndWarningGnuStyle) {
    WriteBytes(m_Tables + "bad.tbl", "bad\r\n65=97\r\n65=97x\r\n\r\nremark\r\n");
    WriteBytes(m_Work + "warn.tbl", "warn\n65=97\n66=$61\n65=98\n");
    TCliResult result = Run({"--check", "bad", "./warn.tbl", "atob.tbl"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "bad:3: error: '65=97x': the target is not a number\n"
                          "bad:5: error: 'remark': there is no '=' (a mapping line reads "
                          "SOURCE=TARGET)\n"
                          "./warn.tbl:4: warning: '65=98': byte 65 is mapped on line 2 too; "
                          "this later line wins\n");
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(Logs().empty());
}

TEST_F(CliTest, CheckSucceedsWhenEveryTableLoadsWarningsOrNot) {
    WriteBytes(m_Tables + "same.tbl", "same\r\n65=97\r\n66=97\r\n");
    TCliResult result = Run({"--check", "atob", "same"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "same:3: warning: '66=97': byte 66 becomes 97 as byte 65 does (line "
                          "2): the table cannot be reversed\n");
}

// A table of a million faulty lines is checked in the memory of a small
// one: each finding is printed as it is found and none is held. Held, they
// took some hundred megabytes.
TEST_F(CliProcessTest, CheckOfAHugeTableHoldsNoFindings) {
    if (kUnderAddressSanitizer) {
        // The address sanitizer reserves far more address space than the limit
        // this test sets, so the program could not even start under it.
        GTEST_SKIP() << "the address space limit cannot hold the address sanitizer";
    }
    std::string lines = "huge\r\n";
    for (int i = 0; i < 1000000; ++i)
        lines += "x\r\n";
    WriteBytes(m_Work + "huge.tbl", lines);
    const std::string command = "ulimit -v 131072 && cd '" + m_Work + "' && exec '" + m_Program +
                                "' --check ./huge.tbl > '" + m_Work + "out.txt'";

    const int status = std::system(command.c_str());

    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal: " << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(RegularFileSize(m_Work + "out.txt"),
              1000000 * static_cast<std::int64_t>(
                            std::string("./huge.tbl:2: error: 'x': there is no '=' (a mapping "
                                        "line reads SOURCE=TARGET)\n")
                                .size()) +
                  // Lines 10 and on have a number one digit longer, and so on.
                  (1000000 - 8) + (1000000 - 98) + (1000000 - 998) + (1000000 - 9998) +
                  (1000000 - 99998) + 2);
}

TEST_F(CliTest, CheckReportsATableThatCannotBeFoundOrRead) {
    MakeDir(m_Work + "folder.tbl");
    TCliResult result = Run({"--check", "nope", "./folder.tbl", "./missing.tbl"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "nope: error: no table of that name in " + m_Tables +
                              "\n./folder.tbl: error: the file cannot be read: Is a directory\n"
                              "./missing.tbl: error: the file cannot be read: No such file or "
                              "directory\n");
}

TEST_F(CliTest, ATableThatDoesNotLoadStopsTheRunBeforeItStarts) {
    WriteBytes(m_Tables + "bad.tbl", "bad\r\n97=98\r\n98=banana\r\nx\r\ny\r\n");
    Input("a.txt", "banana");
    Input("b.txt", "abc");
    TCliResult result = Run({"-t", "bad", "a.txt", "b.txt"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "convertor-cli: table '" + m_Tables +
                              "bad.tbl' does not load: line 3: '98=banana': the target is not a "
                              "number (and 2 more problems: convertor-cli --check lists them)\n");
    EXPECT_FALSE(Exists(m_Work + "C1_a.txt"));
    EXPECT_FALSE(Exists(m_Work + "C1_b.txt"));
    EXPECT_TRUE(Logs().empty());
}

// Written on this platform, with LF line ends: converted, not passed through.
TEST_F(CliTest, ATableWithLineFeedEndsConverts) {
    WriteBytes(m_Tables + "unix.tbl", "a to z, written with LF\n97 = 122\n");
    Input("a.txt", "banana");
    TCliResult result = Run({"-t", "unix", "a.txt"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "a.txt -> C1_a.txt: Done\n");
    EXPECT_EQ(ReadBytes(m_Work + "C1_a.txt"), "bznznz");
    TCliResult list = Run({"--list-tables"});
    EXPECT_THAT(list.out, HasSubstr("unix.tbl   a to z, written with LF\n"));
}

TEST_F(CliTest, ASettingsFileWithLineFeedEndsIsRead) {
    MakeDir(m_Dir / "elsewhere");
    WriteBytes(m_Dir / "elsewhere/e.tbl", "e\n97=101\n");
    WriteBytes(m_Dir / "convertor.INI",
               "TablesDirectory=" + m_Dir / "elsewhere/" + "\nLogsDirectory=" + m_Logs + "\n");
    Input("a.txt", "banana");
    TCliResult result = Run({"-t", "e", "a.txt"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(m_Work + "C1_a.txt"), "benene");
}
