// The settings file, folders and session log that the window beside the
// program uses, and the failures to set them up, each with status 2.
#include "CliFixture.h"

#include "Files.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST_F(CliTest, WritesAndSharesTheWindowsSettingsFile) {
    Input("a.txt", "banana");
    // The first run finds no settings file and writes one with the default folders.
    EXPECT_EQ(Run({"-t", "atob", "a.txt"}).status, 0);
    // The settings go into convertor.INI, the window's file, and not into one named after this
    // program.
    EXPECT_FALSE(Exists(m_Dir / "convertor-cli.INI"));
    // The comparison is byte for byte: the order of the keys, the CRLF line ends and the "/" that
    // closes each folder all matter.
    EXPECT_EQ(ReadBytes(m_Dir / "convertor.INI"),
              "TablesDirectory=" + m_Tables + "\r\nWorkingDirectory=" + m_Dir.Path() +
                  "Working/\r\nLogsDirectory=" + m_Logs + "\r\n");
    EXPECT_TRUE(Exists(m_Dir / "Working/"));
    EXPECT_THAT(Logs(), ElementsAre("10000001.log"));
}

TEST_F(CliTest, FollowsTheFoldersThatTheSettingsFileNames) {
    const std::string other = m_Dir / "other/";
    // Names two of the three folders; WorkingDirectory is left out, and the run must still
    // succeed.
    WriteBytes(m_Dir / "convertor.INI",
               "TablesDirectory=" + other + "tables/\r\nLogsDirectory=" + other + "logs/\r\n");
    MakeDir(other);
    // Only the tables folder is made here. The logs folder is left for the program to create,
    // which the check for its log file proves.
    MakeDir(other + "tables");
    // Maps 97 to 122, "a" to "z", so "banana" becomes "bznznz". A result of "bbnbnb" would mean
    // that the default atob table was used.
    WriteBytes(other + "tables/own.tbl", "own\r\n97 = 122\r\n");
    Input("a.txt", "banana");
    TCliResult result = Run({"-t", "own", "a.txt"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(m_Work + "C1_a.txt"), "bznznz");
    EXPECT_TRUE(Exists(other + "logs/10000001.log"));
    EXPECT_TRUE(Logs().empty());
    // atob.tbl lies in the default folder, which is no longer searched, so the name is unknown and
    // the run ends with status 2.
    EXPECT_EQ(Run({"-t", "atob", "a.txt"}).status, 2);
}

// A folder value without its trailing "/" names that folder, not a prefix
// of the names beside it.
TEST_F(CliTest, AFolderValueWithoutItsDelimiterNamesTheFolder) {
    const std::string other = m_Dir / "other/";
    WriteBytes(m_Dir / "convertor.INI",
               "TablesDirectory=" + other + "t2\r\nLogsDirectory=" + other + "l2\r\n");
    MakeDir(other);
    MakeDir(other + "t2");
    // The table is found only if the missing "/" is put between "t2" and "own.tbl".
    WriteBytes(other + "t2/own.tbl", "own\r\n97 = 122\r\n");
    Input("a.txt", "banana");

    const TCliResult result = Run({"-t", "own", "a.txt"});

    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(m_Work + "C1_a.txt"), "bznznz");
    EXPECT_TRUE(Exists(other + "l2/10000001.log"));
    // The name that plain joining of "l2" and "10000001.log" would give, beside the folder instead
    // of in it.
    EXPECT_FALSE(Exists(other + "l210000001.log"));
}

// One way to make the start-up fail. `prepare` is a plain function pointer, so the lambdas below
// can capture nothing and get the folder as an argument; it ends in "/", as they append names to
// it directly.
struct TStartupCase {
    const char* name;
    // Given the program folder: sets up what makes the start-up fail.
    void (*prepare)(const std::string& dir);
    // A part of standard error that must appear, not the whole text.
    const char* message;
};

void PrintTo(const TStartupCase& startup, std::ostream* os) {
    *os << startup.name;
}

class StartupFailureTest : public CliTest, public ::testing::WithParamInterface<TStartupCase> {};

TEST_P(StartupFailureTest, GivesStatus2AndConvertsNothing) {
    // Has to come before Run, which reads the settings as it starts.
    GetParam().prepare(m_Dir.Path());
    const std::string input = Input("a.txt", "banana");
    TCliResult result = Run({"-t", "atob", "a.txt"});
    // Status 2, not 1: the program never got as far as a file.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_THAT(result.err, HasSubstr(GetParam().message));
    EXPECT_FALSE(Exists(m_Work + "C1_a.txt"));
    // The input must be left as it was, besides having no output.
    EXPECT_EQ(ReadBytes(input), "banana");
}

INSTANTIATE_TEST_SUITE_P(
    Cli, StartupFailureTest,
    ::testing::Values(TStartupCase{"SettingsFileIsAFolder",
                                   [](const std::string& dir) { MakeDir(dir + "convertor.INI"); },
                                   "convertor.INI: Is a directory\n"},
                      TStartupCase{
                          "EmptyLogsFolder",
                          [](const std::string& dir) {
                              // An empty value is an error and does not fall back to the default
                              // folder.
                              WriteBytes(dir + "convertor.INI", "LogsDirectory=\r\n");
                          },
                          "cannot set up the settings and folders: Cannot make the folder of "
                          "LogsDirectory: its value is empty\n"},
                      TStartupCase{"LogCannotBeCreated",
                                   [](const std::string& dir) {
                                       // "file" is a regular file, so no folder can be made below
                                       // it and the system answers "Not a directory".
                                       WriteBytes(dir + "file", "");
                                       WriteBytes(dir + "convertor.INI",
                                                  "LogsDirectory=" + dir + "file/Logs/\r\n");
                                   },
                                   "file/Logs/ of LogsDirectory: Not a directory\n"},
                      TStartupCase{"ForeignLogName",
                                   [](const std::string& dir) {
                                       MakeDir(dir + "Logs");
                                       // Session logs have numbers for names, such as
                                       // 10000001.log. A log with another kind of name in the
                                       // folder keeps the new session log from starting.
                                       WriteBytes(dir + "Logs/notes.log", "");
                                   },
                                   "cannot start the session log in "}),
    TCaseName());
