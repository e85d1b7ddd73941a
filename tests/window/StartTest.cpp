// Starting the window: the start-up steps, the table discovery, the first
// activation with and without tables, and start-up errors.
#include "WindowFixture.h"

#include "Files.h"

#include "window/ListBoxes.h"

#include "runtime/FileSystem.h"
#include "session/Settings.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

// The tests of the window's start-up, on the common window fixture.
using WindowStart = WindowTest;

// The texts come back in row order, so comparing the vector checks the order as well as the names;
// an empty list gives an empty vector.
std::vector<std::string> Items(const QListWidget* list) {
    std::vector<std::string> items;
    for (int row = 0; row < list->count(); ++row)
        items.push_back(list->item(row)->text().toStdString());
    return items;
}

} // namespace

TEST_F(WindowStart, StartListsEveryTableEntryInOrderIgnoringCase) {
    WriteTable("b.tbl", "B\r\n");
    WriteTable("A.TBL", "A\r\n");
    WriteTable(".hidden.tbl", "hidden\r\n");
    // A folder whose name ends in ".tbl" counts as an entry just as a file does, and so do an
    // upper-case ending and a leading dot. Of the five things made here, notes.txt alone is left
    // out.
    MakeDir(TablesDir() + "x.tbl");
    WriteTable("notes.txt", "not a table\r\n");
    TfrmMain& window = Start();

    // In alphabetical order ignoring case, whatever the folder's own order.
    std::vector<std::string> searched = Items(window.LBTables);
    EXPECT_EQ(searched, (std::vector<std::string>{".hidden.tbl", "A.TBL", "b.tbl", "x.tbl"}));
    EXPECT_TRUE(m_ErrorBox.shown.empty());

    // The log block is rebuilt from the names the window shows, so the list and the log must agree
    // on names and order. The count of 4 takes in the folder x.tbl.
    std::string expected = "Getting list of tables : 4 tables found\r\n";
    for (const std::string& name : searched)
        expected += "     " + name + "\r\n";
    // The extra line end asks for an empty line straight after the last name; a fifth name in the
    // log would break the match.
    EXPECT_NE(LogText().find(expected + "\r\n"), std::string::npos) << LogText();
}

TEST_F(WindowStart, StartWithTablesLeavesStatusHiddenAndFocusOnExit) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();

    // The title is spelled "Convertor" and the first line of the log "Converter"; the two strings
    // are compared separately, so changing one does not change the other.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Korvantile Convertor 1.0"));
    // A child of a hidden window is never visible, so this check means something only after
    // ShowWindow. The list type is written out because the widgets have different pointer types,
    // from which a braced list cannot deduce one.
    for (QWidget* hidden : std::initializer_list<QWidget*>{window.lblRes1, window.lblRes2,
                                                           window.lblTable, window.Memo1})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_TRUE(window.lblRes1->text().isEmpty());
    EXPECT_TRUE(window.lblRes2->text().isEmpty());
    EXPECT_TRUE(window.lblTable->text().isEmpty());
    // Tables were found, but no table is chosen and no file is listed yet, so there is nothing to
    // convert and nothing to stop.
    EXPECT_FALSE(window.btnConvert->isEnabled());
    EXPECT_FALSE(window.btnStop->isEnabled());
    for (QPushButton* enabled : {window.btnExit, window.btnAdd, window.btnRemove, window.btnClear})
        EXPECT_TRUE(enabled->isEnabled()) << enabled->objectName().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), window.btnExit);
    EXPECT_TRUE(LogText().starts_with("Korvantile Converter 1.0\r\n\r\nSession 10000001\r\n"));
}

TEST_F(WindowStart, StartWithoutTablesEntersTheNoTablesState) {
    TfrmMain& window = Start();
    // Checked before ShowWindow, so the folder must already be there when the window is first
    // activated.
    EXPECT_TRUE(DirectoryExists(TablesDir()));
    ShowWindow();

    // All the buttons of this list must be off; Exit is the one that stays usable, as checked
    // further down.
    for (QPushButton* disabled :
         {window.btnAdd, window.btnRemove, window.btnClear, window.btnConvert, window.btnStop})
        EXPECT_FALSE(disabled->isEnabled()) << disabled->objectName().toStdString();
    EXPECT_EQ(window.lblRes1->text(),
              QStringLiteral("Converter could not find any tables to use!"));
    EXPECT_EQ(window.lblRes2->text(),
              QStringLiteral("Install tables before running the software."));
    EXPECT_TRUE(window.lblRes1->isVisible());
    EXPECT_TRUE(window.lblRes2->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window.btnExit);
    EXPECT_EQ(window.LBTables->count(), 0);
    EXPECT_EQ(window.LBFiles->count(), 0);
    // The state turns off buttons, not the two list boxes: they stay enabled although they are
    // empty.
    EXPECT_TRUE(window.LBTables->isEnabled());
    EXPECT_TRUE(window.LBFiles->isEnabled());
    EXPECT_TRUE(window.btnExit->isEnabled());
    // Without tables the heading carries no count, unlike "4 tables found" above, and nothing may
    // be logged after it, not even by the activation.
    EXPECT_TRUE(LogText().ends_with("Getting list of tables :\r\n"));
}

TEST_F(WindowStart, NoTablesStateOutlastsTheEndOfARun) {
    TfrmMain& window = Start();
    ShowWindow();
    // What a run's end does to the list buttons must not undo the state.
    window.SetListButtonsEnabled(false);
    // This is the call that would turn the three buttons on; with no tables it must leave them
    // off.
    window.SetListButtonsEnabled(true);
    for (QPushButton* disabled : {window.btnAdd, window.btnRemove, window.btnClear})
        EXPECT_FALSE(disabled->isEnabled()) << disabled->objectName().toStdString();
}

TEST_F(WindowStart, ActivationAfterTheFirstChangesNothing) {
    TfrmMain& window = Start();
    ShowWindow();
    // The first activation put the focus on Exit. Moving it elsewhere is what makes a repeated
    // activation noticeable.
    window.LBFiles->setFocus();
    QWidget other;
    other.show();
    // Another window has to become active first, because activating a window that is already
    // active would bring no new activation. Both waits are needed since the windowing system
    // changes the active window asynchronously.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // A second FormActivate would have given the focus to Exit again.
    EXPECT_EQ(QApplication::focusWidget(), window.LBFiles);
}

// A start-up step that fails: the error box shows its error before the
// window is shown, the later steps do not run, and the window opens in the
// no-tables state. (A session log that cannot be started is in
// StartFaultTest: it names its folder and claims no missing tables.)
struct TStartErrorCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and made of
    // letters, digits and underscores.
    const char* name;
    // Prepares the program folder; returns the executable's name.
    std::string (*prepare)(const std::string& programDir);
    // The whole text expected in the error box; it is compared for equality, not searched for.
    const char* message;
};

// WindowTest is already a googletest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second testing::Test base.
class StartErrorTest : public WindowTest, public testing::WithParamInterface<TStartErrorCase> {};

TEST_P(StartErrorTest, ShowsTheErrorBeforeTheWindowAndOpensWithoutTables) {
    // The obstacle must be in place before Start, which meets it during the start-up steps. The
    // returned name decides which folder and settings file the program looks at.
    std::string exeName = GetParam().prepare(ProgramDir());
    // A table is written in every case, so the empty list and the no-tables texts checked below
    // cannot be put down to an empty tables folder.
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start(exeName);
    // Fatal on purpose of the indexing below: without an entry, shown[0] would be out of range.
    ASSERT_EQ(m_ErrorBox.shown.size(), 1u);
    // A leading "@" of the expected message stands for the program folder.
    std::string expected = GetParam().message;
    // With the program folder "/p/", "@convertor.INI" becomes "/p/convertor.INI". One "@" at most
    // is replaced, and a message without any, such as "Invalid filename.", is compared as it
    // stands.
    if (const std::size_t at = expected.find('@'); at != std::string::npos)
        expected.replace(at, 1, ProgramDir());
    EXPECT_EQ(m_ErrorBox.shown[0].message, expected);
    // The value was recorded when the box appeared, so the later ShowWindow does not affect it.
    EXPECT_FALSE(m_ErrorBox.shown[0].windowVisible);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Korvantile Convertor 1.0"));
    EXPECT_EQ(window.LBTables->count(), 0);

    ShowWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.btnAdd->isEnabled());
    EXPECT_EQ(window.lblRes1->text(),
              QStringLiteral("Converter could not find any tables to use!"));
    // Still one error: the first activation enters the no-tables state without reporting anything
    // more.
    EXPECT_EQ(m_ErrorBox.shown.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Window, StartErrorTest,
    testing::Values(TStartErrorCase{"SettingsNameIsAFolder",
                                    [](const std::string& dir) {
                                        // A folder takes the place of the settings file, so
                                        // opening it for writing fails with the system's "Is a
                                        // directory".
                                        MakeDir(dir + "convertor.INI");
                                        return dir + "convertor";
                                    },
                                    "Cannot write the settings file "
                                    "@convertor.INI: Is a directory."},
                    TStartErrorCase{
                        "ProgramFolderMissing",
                        [](const std::string& dir) { return dir + "missing/convertor"; },
                        "Invalid filename."},
                    // A logs folder that cannot be made is told at
                    // once with its key, before the log is tried.
                    TStartErrorCase{"LogsFolderUnderAFile",
                                    [](const std::string& dir) {
                                        // A plain file stands where the path needs a folder, so
                                        // "file/Logs/" cannot be made below it and the system
                                        // answers "Not a directory".
                                        WriteBytes(dir + "file", "");
                                        WriteBytes(dir + "convertor.INI",
                                                   "LogsDirectory=" + dir + "file/Logs/\r\n");
                                        return dir + "convertor";
                                    },
                                    "Cannot make the folder @file/Logs/ of "
                                    "LogsDirectory: Not a directory."},
                    TStartErrorCase{"EmptyLogsFolder",
                                    [](const std::string& dir) {
                                        // The key is present with nothing after the "=". That is
                                        // an error with its own wording; no default folder steps
                                        // in.
                                        WriteBytes(dir + "convertor.INI", "LogsDirectory=\r\n");
                                        return dir + "convertor";
                                    },
                                    "Cannot make the folder of "
                                    "LogsDirectory: its value is empty."}),
    [](const testing::TestParamInfo<TStartErrorCase>& param) { return param.param.name; });

TEST_F(WindowStart, StartUsesAndMakesTheFoldersTheSettingsName) {
    // Neither folder exists yet, and "deep/er/tables/" lacks its parents too, so the start has to
    // make several levels.
    WriteBytes(ProgramDir() + "convertor.INI",
               "TablesDirectory=" + ProgramDir() +
                   "deep/er/tables/\r\nLogsDirectory=" + ProgramDir() + "logs/\r\n");
    TfrmMain& window = Start();
    EXPECT_TRUE(m_ErrorBox.shown.empty());
    EXPECT_EQ(window.Settings().TablesDir, ProgramDir() + "deep/er/tables/");
    EXPECT_TRUE(DirectoryExists(ProgramDir() + "deep/er/tables/"));
    // The settings written above do not name this folder, yet it is made in the program folder as
    // well.
    EXPECT_TRUE(DirectoryExists(ProgramDir() + "Working/"));
    // The log file takes its name from the session number, 10000001, and its folder from
    // LogsDirectory.
    EXPECT_EQ(window.SessionLog().LogFileName(), ProgramDir() + "logs/10000001.log");
}

TEST_F(WindowStart, TheFocusIsVisibleFromTheStart) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    // Fatal, because the picture taken next is the reference for "with the focus"; without the
    // focus the comparison would show nothing.
    ASSERT_EQ(QApplication::focusWidget(), window.btnExit);
    const QImage focused = window.btnExit->grab().toImage();
    // The click takes the focus away from Exit by moving it to the file list. Nothing else about
    // the button should change, so a difference between the two pictures comes from how the focus
    // is drawn.
    QTest::mouseClick(window.LBFiles->viewport(), Qt::LeftButton);
    ASSERT_NE(QApplication::focusWidget(), window.btnExit);
    EXPECT_NE(window.btnExit->grab().toImage(), focused)
        << "Exit looks the same with the focus as without it";
}
