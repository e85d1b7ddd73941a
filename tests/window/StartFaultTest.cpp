// Start-up with a settings file or folders that once hung the start, made
// thousands of folders or wrote a settings file that could not be read back:
// each ends in the error box, before the window shows, with nothing made.
#include "WindowFixture.h"

#include "Files.h"
#include "PipeWatchdog.h"

#include "session/LoggedName.h"

#include <QLabel>
#include <QPushButton>

#include <sys/stat.h>

#include <chrono>
#include <climits>

using WindowStartFault = WindowTest;

TEST_F(WindowStartFault, SettingsFileThatIsANamedPipeEndsTheStartNamingItAndTheReason) {
    const std::string iniName = ProgramDir() + "convertor.INI";
    // Opening a named pipe for reading normally waits until something opens it for writing, so a
    // plain open of this file would block the start.
    ASSERT_EQ(mkfifo(iniName.c_str(), 0600), 0);
    // Has to exist before Start, which is the call that could block.
    TPipeWatchdog watchdog(iniName, std::chrono::seconds(5));

    TfrmMain& window = Start();

    EXPECT_FALSE(watchdog.Fired()) << "the start waited for a writer of the pipe";
    ASSERT_EQ(m_ErrorBox.shown.size(), 1u);
    EXPECT_EQ(m_ErrorBox.shown[0].message,
              "Cannot read the settings file " + iniName + ": not a regular file.");
    // The visibility was recorded when the box was shown; the window itself is shown only further
    // down.
    EXPECT_FALSE(m_ErrorBox.shown[0].windowVisible);
    EXPECT_FALSE(Exists(ProgramDir() + "Logs"));
    // The failed start still leaves a window that can be shown, and its first status line reports
    // that there are no tables.
    ShowWindow();
    EXPECT_EQ(window.lblRes1->text(),
              QStringLiteral("Converter could not find any tables to use!"));
}

TEST_F(WindowStartFault, ProgramFolderHoldingCtrlZEndsTheStartBeforeAnythingIsWritten) {
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, \x1Ab would swallow the b.
    const std::string programDir = ProgramDir() + "a\x1A"
                                                  "b/";
    MakeDir(programDir);

    // The settings file and the three folders are looked for beside the program, so the path
    // passed here puts the Ctrl-Z into all their names.
    Start(programDir + "convertor");

    ASSERT_EQ(m_ErrorBox.shown.size(), 1u);
    EXPECT_EQ(m_ErrorBox.shown[0].message, "The settings file cannot be written: the folder " +
                                               LoggedName(programDir) +
                                               "Tables/ holds a Ctrl-Z, which ends the text of a "
                                               "text file.");
    EXPECT_FALSE(m_ErrorBox.shown[0].windowVisible);
    EXPECT_FALSE(Exists(programDir + "convertor.INI"));
    for (const char* folder : {"Tables", "Working", "Logs"})
        EXPECT_FALSE(Exists(programDir + folder)) << folder;
    // A path cut off at the Ctrl-Z would end in "a", so this shows that no folder was made under
    // the shortened name.
    EXPECT_FALSE(Exists(ProgramDir() + "a"));
}

TEST_F(WindowStartFault, LogsFolderNameLongerThanTheSystemTakesFailsWithItsKeyAndNothingMade) {
    std::string logsDir = ProgramDir() + "n/";
    // Each folder name is a single letter, so it is the length of the whole path that breaks the
    // limit. With a PATH_MAX of 4096 the loop stops at 40960 characters or just above.
    while (logsDir.size() < 10 * PATH_MAX)
        logsDir += "a/";
    WriteBytes(ProgramDir() + "convertor.INI", "LogsDirectory=" + logsDir + "\r\n");

    Start();

    ASSERT_EQ(m_ErrorBox.shown.size(), 1u);
    EXPECT_EQ(m_ErrorBox.shown[0].message,
              "Cannot make the folder " + logsDir + " of LogsDirectory: File name too long.");
    // "n" is the outermost new folder and short enough to be made alone, so its absence shows that
    // the path was not built piece by piece before the failure.
    EXPECT_FALSE(Exists(ProgramDir() + "n"));
}

struct TLogStartCase {
    // A plain function pointer, which a lambda can fill only if it captures nothing; the program
    // folder therefore comes in as an argument.
    const char* name;
    // Prepares the program folder; returns the logs folder named in the error.
    std::string (*prepare)(const std::string& programDir);
    // Goes into the expected message between the colon and the final full stop, so it carries no
    // full stop of its own.
    const char* reason;
};

class LogStartFaultTest : public WindowTest, public testing::WithParamInterface<TLogStartCase> {};

// Once this gave "File access denied." naming nothing, then the no-tables
// text, and Exit added "File not found.".
TEST_P(LogStartFaultTest, IsReportedOnceWithItsFolderAndReason) {
    // With a usable table present, the empty list below can only come from the log's failure.
    WriteTable("a.tbl", "A\r\n");
    const std::string logsDir = GetParam().prepare(ProgramDir());

    TfrmMain& window = Start();
    EXPECT_EQ(window.LBTables->count(), 0);
    ShowWindow();
    EXPECT_FALSE(window.btnAdd->isEnabled()) << "no run can be logged";
    EXPECT_FALSE(FullText(window.lblRes1).contains(QStringLiteral("could not find any tables")));
    Click(window.btnExit);

    // Counted after the click on Exit, so a second message from either the start or the closing
    // would fail here.
    ASSERT_EQ(m_ErrorBox.shown.size(), 1u);
    EXPECT_EQ(m_ErrorBox.shown[0].message,
              "The session log cannot be created in " + logsDir + ": " + GetParam().reason + ".");
    EXPECT_FALSE(m_ErrorBox.shown[0].windowVisible);
    EXPECT_FALSE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Window, LogStartFaultTest,
                         testing::Values(TLogStartCase{"ForeignLogName",
                                                       [](const std::string& dir) {
                                                           // The entry's name without ".log" is taken for a
                                                           // number, and "notes" is none, which gives the
                                                           // reason below.
                                                           MakeDir(dir + "Logs/notes.log");
                                                           return dir + "Logs/";
                                                       },
                                                       "'notes' is not a valid integer value"}),
                         [](const testing::TestParamInfo<TLogStartCase>& param) {
                             return param.param.name;
                         });
