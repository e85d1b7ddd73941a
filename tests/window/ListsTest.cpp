// Choosing a table, and adding, removing and clearing the files to convert.
#include "WindowFixture.h"

#include "Files.h"

#include "window/ListBoxes.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {

// The tests of the window's lists, on the common window fixture.
using WindowLists = WindowTest;

// These are the names as their exact bytes, not the text shown in the list, so a name that is not
// valid UTF-8 can be compared with the one that was given.
std::vector<std::string> Items(const QListWidget* list) {
    return ItemNames(*list);
}

} // namespace

// A table's description is its first line as it stands.
struct TDescriptionCase {
    // The name becomes part of the test's name, so it may hold letters and digits but no spaces.
    // The description is the whole text expected in the box, with the warning where one is due.
    const char* name;
    const char* content;
    const char* description;
};

// WindowTest already brings in testing::Test, so the parameter comes through WithParamInterface.
// TestWithParam would add a second Test base.
class DescriptionTest : public WindowTest, public testing::WithParamInterface<TDescriptionCase> {};

TEST_P(DescriptionTest, ChoosingATableShowsItsFirstLineAndEnablesRunBatch) {
    WriteTable("t.tbl", GetParam().content);
    TfrmMain& window = Start();
    ShowWindow();
    // Run batch needs a listed file as well as a table. Without this step the last check would
    // fail although the table was read.
    AddListedFile();
    ClickItem(window.LBTables, 0);
    EXPECT_TRUE(m_ErrorBox.shown.empty());
    EXPECT_EQ(window.Memo1->toPlainText(), QString::fromLatin1(GetParam().description));
    EXPECT_TRUE(window.Memo1->isVisible());
    EXPECT_EQ(window.lblTable->text(), QStringLiteral("t.tbl"));
    EXPECT_FALSE(window.lblTable->isVisible());
    EXPECT_EQ(window.ChosenTable(), "t.tbl");
    EXPECT_TRUE(window.btnConvert->isEnabled());
}

// The row 65=97 keeps the warning away in the first three cases. The last two have no rows, so the
// warning follows the first line after a line break. For the empty file that first line is empty,
// and the text therefore begins with the break.
INSTANTIATE_TEST_SUITE_P(
    Window, DescriptionTest,
    testing::Values(TDescriptionCase{"Plain", "Upper to lower\r\n65=97\r\n", "Upper to lower"},
                    TDescriptionCase{"BlanksKept", "  both ends \t\r\n65=97\r\n", "  both ends \t"},
                    TDescriptionCase{"EmptyFirstLine", "\r\n65=97\r\n", ""},
                    TDescriptionCase{"EmptyFile", "",
                                     "\nWarning: the table maps nothing: every byte passes "
                                     "unchanged"},
                    TDescriptionCase{"NoLineEnd", "only line",
                                     "only line\nWarning: the table maps nothing: every byte "
                                     "passes unchanged"}),
    [](const testing::TestParamInfo<TDescriptionCase>& param) { return param.param.name; });

// A folder whose name ends in .tbl gets onto the list like a table, and the failure comes when it
// is chosen and read. The name still reaches lblTable, but the description box stays empty and
// hidden.
TEST_F(WindowLists, ChoosingAFolderNamedLikeATableShowsFileAccessDenied) {
    MakeDir(TablesDir() + "x.tbl");
    TfrmMain& window = Start();
    ShowWindow();
    ClickItem(window.LBTables, 0);
    ASSERT_EQ(m_ErrorBox.shown.size(), 1u);
    EXPECT_EQ(m_ErrorBox.shown[0].message, "File access denied.");
    EXPECT_TRUE(m_ErrorBox.shown[0].windowVisible);
    EXPECT_EQ(window.lblTable->text(), QStringLiteral("x.tbl"));
    EXPECT_TRUE(window.Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(window.Memo1->isVisible());
    EXPECT_FALSE(window.btnConvert->isEnabled());
}

TEST_F(WindowLists, ATableRemovedSinceStartNamesItselfAndLeavesTheList) {
    WriteTable("a.tbl", "A\r\n");
    WriteTable("b.tbl", "B\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    m_OpenDialog.answers.push_back(std::vector<std::string>{WriteFile("x.txt", "x")});
    Click(window.btnAdd);
    ClickItem(window.LBTables, 0);
    ASSERT_TRUE(window.btnConvert->isEnabled());
    // The file goes away behind the window's back, so b.tbl is still on the list when it is
    // clicked and its absence shows only on reading.
    std::remove((TablesDir() + "b.tbl").c_str());
    ClickItem(window.LBTables, 1);

    ASSERT_EQ(m_ErrorBox.shown.size(), 1u);
    EXPECT_EQ(m_ErrorBox.shown[0].message, "The table b.tbl is no longer in the tables folder " +
                                               TablesDir() +
                                               " (File not found); it was taken off the list.");
    EXPECT_EQ(Items(window.LBTables), std::vector<std::string>{"a.tbl"});
    EXPECT_TRUE(window.LBTables->selectedItems().isEmpty());
    // The earlier choice of a.tbl does not come back by itself. If it did, a run could start with
    // a table other than the one the user clicked last.
    EXPECT_EQ(window.ChosenTable(), "");
    EXPECT_TRUE(window.Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(window.btnConvert->isEnabled()) << "nothing is chosen now";
    ClickItem(window.LBTables, 0);
    EXPECT_EQ(window.ChosenTable(), "a.tbl");
    EXPECT_TRUE(window.btnConvert->isEnabled());
}

// Both conditions are switched on and off in turn: a table without files, a file added by the
// dialog, the file deleted by key, and the file back by a drop. Each way of changing the list must
// bring the button up to date.
TEST_F(WindowLists, RunBatchIsEnabledOnlyWithATableChosenAndFilesOnTheList) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    ClickItem(window.LBTables, 0);
    EXPECT_FALSE(window.btnConvert->isEnabled()) << "an empty list";

    m_OpenDialog.answers.push_back(std::vector<std::string>{WriteFile("x.txt", "x")});
    Click(window.btnAdd);
    EXPECT_TRUE(window.btnConvert->isEnabled());
    ClickItem(window.LBFiles, 0);
    QTest::keyClick(window.LBFiles, Qt::Key_Delete);
    EXPECT_FALSE(window.btnConvert->isEnabled());
    ASSERT_TRUE(Drop(window.LBFiles, FileUrl(m_Dir / "x.txt") + "\r\n"));
    EXPECT_TRUE(window.btnConvert->isEnabled());
    Click(window.btnConvert);
    // The run is over by the time Click returns, so the result can be checked without waiting.
    EXPECT_EQ(window.lblRes1->text(), QStringLiteral("Done"));

    // After a run and a cleared list, a choice of the table leaves no run to
    // start: the last run's "Done" stays as the last run's.
    Click(window.btnClear);
    ClickItem(window.LBTables, 0);
    EXPECT_FALSE(window.btnConvert->isEnabled());
    // The log is compared from before to after the click. Equal text shows that clicking the
    // disabled button started no run, as a run would leave its lines there.
    const std::string logBefore = LogText();
    Click(window.btnConvert);
    EXPECT_EQ(LogText(), logBefore);
    EXPECT_TRUE(m_ErrorBox.shown.empty());
}

TEST_F(WindowLists, TheDeleteKeyRemovesTheSelectedFileOnly) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    const std::string a = WriteFile("a.txt", "a");
    const std::string b = WriteFile("b.txt", "b");
    m_OpenDialog.answers.push_back(std::vector<std::string>{a, b});
    Click(window.btnAdd);
    ClickItem(window.LBFiles, 0);
    QTest::keyClick(window.LBFiles, Qt::Key_Delete);
    EXPECT_EQ(Items(window.LBFiles), std::vector<std::string>{b});
    // The first deletion leaves nothing selected, so a second press must not take the neighbour
    // that moved up into the row.
    QTest::keyClick(window.LBFiles, Qt::Key_Delete);
    EXPECT_EQ(Items(window.LBFiles), std::vector<std::string>{b}) << "nothing is selected now";
    // Delete in the table list removes no table.
    ClickItem(window.LBTables, 0);
    QTest::keyClick(window.LBTables, Qt::Key_Delete);
    EXPECT_EQ(window.LBTables->count(), 1);
    EXPECT_EQ(Items(window.LBFiles), std::vector<std::string>{b});
}

TEST_F(WindowLists, NamesTheDialogCannotGiveExactlyStayOffTheListWithOneMessage) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    // On disk as Latin-1 bytes; the desktop's dialog gives them back as text,
    // with U+FFFD in place of the byte that is no UTF-8.
    WriteFile("caf\xe9.txt", "x");
    WriteFile("na\xefve.txt", "x");
    const std::string good = WriteFile("good.txt", "x");
    const std::string cafe = m_Dir / "caf\xef\xbf\xbd.txt";
    const std::string naive = m_Dir / "na\xef\xbf\xbdve.txt";
    // The good name stands between the two bad ones, so the test also shows that a rejected name
    // does not stop those after it. Both bad names then share one message, in the order the dialog
    // gave them.
    m_OpenDialog.answers.push_back(std::vector<std::string>{cafe, good, naive});
    Click(window.btnAdd);

    EXPECT_EQ(Items(window.LBFiles), std::vector<std::string>{good});
    ASSERT_EQ(m_ErrorBox.shown.size(), 1u);
    EXPECT_EQ(m_ErrorBox.shown[0].message,
              "The file dialog could not give the exact names of these 2 files, so they were "
              "not added:\n    " +
                  cafe + "\n    " + naive +
                  "\nFiles with such names can be added by dropping them onto the window from the "
                  "file manager.");

    // Dropped, the same file keeps its bytes and joins the list.
    ASSERT_TRUE(Drop(window.LBFiles, FileUrl(m_Dir / "caf\xe9.txt") + "\r\n"));
    EXPECT_EQ(Items(window.LBFiles), (std::vector<std::string>{m_Dir / "caf\xe9.txt", good}));
}

TEST_F(WindowLists, ClickingTheSelectedTableAgainOrMovingByKeyReadsItAgain) {
    WriteTable("a.tbl", "first\r\n65=97\r\n");
    WriteTable("b.tbl", "second\r\n65=97\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    AddListedFile();
    ClickItem(window.LBTables, 0);
    // The button is disabled by hand so that its being enabled afterwards can come only from the
    // second click on the same table. A click that did nothing because the row was already
    // selected would leave it disabled.
    window.btnConvert->setEnabled(false);
    // The name is read from row 0, and the later checks ask for the name in row 1, so the test
    // does not depend on the order in which the tables are listed.
    WriteTable(window.LBTables->item(0)->text().toStdString(), "changed\r\n65=97\r\n");
    ClickItem(window.LBTables, 0);
    EXPECT_EQ(window.Memo1->toPlainText(), QStringLiteral("changed"));
    EXPECT_TRUE(window.btnConvert->isEnabled());

    QTest::keyClick(window.LBTables, Qt::Key_Down);
    EXPECT_EQ(window.lblTable->text(), window.LBTables->item(1)->text());
    EXPECT_EQ(window.Memo1->toPlainText(),
              window.LBTables->item(1)->text() == QStringLiteral("a.tbl")
                  ? QStringLiteral("first")
                  : QStringLiteral("second"));
    EXPECT_TRUE(m_ErrorBox.shown.empty());
}

// A name is a duplicate only if it matches exactly. The second b.txt and the second a.txt are
// dropped, but B.txt joins b.txt, since they can be two files on a case-sensitive disk. Case is
// ignored for the order, which puts C.txt after b.txt although the byte for C is smaller.
TEST_F(WindowLists, AddListsChosenFilesOnceInCaseBlindOrderStartingInTheWorkingFolder) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    const std::string dir = ProgramDir();
    m_OpenDialog.answers.push_back(
        std::vector<std::string>{dir + "b.txt", dir + "C.txt", dir + "a.txt", dir + "b.txt"});
    m_OpenDialog.answers.push_back(std::vector<std::string>{dir + "a.txt", dir + "B.txt"});
    Click(window.btnAdd);
    EXPECT_EQ(Items(window.LBFiles),
              (std::vector<std::string>{dir + "a.txt", dir + "b.txt", dir + "C.txt"}));
    Click(window.btnAdd);
    EXPECT_EQ(Items(window.LBFiles), (std::vector<std::string>{dir + "a.txt", dir + "B.txt",
                                                               dir + "b.txt", dir + "C.txt"}));
    EXPECT_EQ(m_OpenDialog.initialDirs,
              (std::vector<std::string>{dir + "Working/", dir + "Working/"}));
}

TEST_F(WindowLists, OrderOfTheFilesFollowsFromTheirNamesAlone) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    const std::vector<std::string> names = {"/d/B.txt", "/d/a.txt", "/d/b.txt", "/d/A.txt", "/d/c"};
    m_OpenDialog.answers.push_back(names);
    // The second round gives the same names backwards. Names that differ only in case need a fixed
    // order between them, here the capital first, or B.txt and b.txt would stand in the order they
    // came in.
    m_OpenDialog.answers.push_back(std::vector<std::string>(names.rbegin(), names.rend()));
    window.btnAddClick();
    std::vector<std::string> first = Items(window.LBFiles);
    window.btnClearClick();
    window.btnAddClick();
    EXPECT_EQ(Items(window.LBFiles), first);
    EXPECT_EQ(first,
              (std::vector<std::string>{"/d/A.txt", "/d/a.txt", "/d/B.txt", "/d/b.txt", "/d/c"}));
}

TEST_F(WindowLists, CancellingTheDialogChangesNothing) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    m_OpenDialog.answers.push_back(std::vector<std::string>{"/d/x"});
    // An answer of nullopt stands for a cancelled dialog. The list and its current row must both
    // survive it, so the row is set before the second call.
    m_OpenDialog.answers.push_back(std::nullopt);
    window.btnAddClick();
    window.LBFiles->setCurrentRow(0);
    window.btnAddClick();
    EXPECT_EQ(Items(window.LBFiles), (std::vector<std::string>{"/d/x"}));
    EXPECT_EQ(window.LBFiles->currentRow(), 0);
}

TEST_F(WindowLists, RemoveDeletesTheSelectedFileOnly) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    // These paths need not exist on disk: names are listed as the dialog returns them.
    m_OpenDialog.answers.push_back(std::vector<std::string>{"/d/1", "/d/2", "/d/3"});
    Click(window.btnAdd);
    Click(window.btnRemove);
    EXPECT_EQ(Items(window.LBFiles).size(), 3u) << "nothing selected, nothing removed";
    ClickItem(window.LBFiles, 1);
    Click(window.btnRemove);
    EXPECT_EQ(Items(window.LBFiles), (std::vector<std::string>{"/d/1", "/d/3"}));
}

// If the selection passed to the next row after a removal, clicking Remove repeatedly would delete
// files the user had not picked. Here /d/2 goes first, the next two clicks change nothing, and row
// 2 of the remaining three is then /d/4.
TEST_F(WindowLists, AfterARemovalNothingIsSelectedSoAFurtherRemoveDoesNothing) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    m_OpenDialog.answers.push_back(std::vector<std::string>{"/d/1", "/d/2", "/d/3", "/d/4"});
    Click(window.btnAdd);
    ClickItem(window.LBFiles, 1);
    Click(window.btnRemove);
    EXPECT_TRUE(window.LBFiles->selectedItems().isEmpty());
    Click(window.btnRemove);
    Click(window.btnRemove);
    EXPECT_EQ(Items(window.LBFiles), (std::vector<std::string>{"/d/1", "/d/3", "/d/4"}));

    // The user selects again, by click or by key, and Remove works again.
    ClickItem(window.LBFiles, 2);
    Click(window.btnRemove);
    EXPECT_EQ(Items(window.LBFiles), (std::vector<std::string>{"/d/1", "/d/3"}));
}

TEST_F(WindowLists, ClearEmptiesTheListAndAnEmptyListStaysEmpty) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    m_OpenDialog.answers.push_back(std::vector<std::string>{"/d/1", "/d/2"});
    Click(window.btnAdd);
    Click(window.btnClear);
    EXPECT_EQ(window.LBFiles->count(), 0);
    Click(window.btnClear);
    EXPECT_EQ(window.LBFiles->count(), 0);
    EXPECT_TRUE(m_ErrorBox.shown.empty());
}

TEST_F(WindowLists, AddingOntoAFullListMergesInOrderAndKeepsTheSelection) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    std::vector<std::string> first;
    std::vector<std::string> second;
    for (int i = 0; i < 300; ++i) {
        // The factor 7919 shares no divisor with 1000, so the 300 numbers are all different and
        // come in a scattered order: 0, 919, 838, 757 and so on. The letter alternates between a
        // and A, which mixes the cases for the sort.
        std::string name = "/d/" + std::string(1, static_cast<char>(i % 2 == 0 ? 'a' : 'A')) +
                           std::to_string((i * 7919) % 1000);
        (i % 3 == 0 ? second : first).push_back(name);
    }
    // One name from the first batch is repeated in the second. The batches hold 200 and 101 names,
    // and the merged list must still count 300.
    second.push_back(first.front());
    m_OpenDialog.answers.push_back(first);
    m_OpenDialog.answers.push_back(second);
    Click(window.btnAdd);
    ClickItem(window.LBFiles, 5);
    // The selected file is remembered by name, because the names merged in before it can move it
    // to another row.
    std::string selected = window.FileAt(5);
    Click(window.btnAdd);

    // The same list as one name added at a time, in the order of the names.
    QListWidget oneByOne;
    std::vector<std::string> all = first;
    all.insert(all.end(), second.begin(), second.end());
    // Adding one name at a time gives the reference order. Merging a whole batch at once must end
    // with the same list, whatever way the merge takes.
    for (const std::string& name : all)
        AddSortedNames(oneByOne, {name});
    EXPECT_EQ(Items(window.LBFiles), ItemNames(oneByOne));
    EXPECT_EQ(window.FileCount(), 300);
    ASSERT_EQ(window.LBFiles->selectedItems().size(), 1);
    EXPECT_EQ(window.FileAt(window.LBFiles->currentRow()), selected);
}

TEST_F(WindowLists, FileNamesKeepTheirExactBytes) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    // Not valid UTF-8: shown with a stand-in character, kept as given.
    const std::string latin1 = "/d/caf\xE9.txt";
    m_OpenDialog.answers.push_back(std::vector<std::string>{latin1, "/d/caf\xC3\xA9.txt"});
    window.btnAddClick();
    // The two names spell the same word in different encodings. They must stay two entries,
    // because they are compared by their bytes and name different files.
    ASSERT_EQ(window.FileCount(), 2);
    EXPECT_TRUE(window.FileAt(0) == latin1 || window.FileAt(1) == latin1);
}

TEST_F(WindowLists, TextThatIsNoUtf8ShowsAsWindows1252) {
    // "\x80" is the euro sign and "\xE9" e acute in Windows-1252; U+FFFD
    // would show in their place if they were read as UTF-8.
    const std::string name = "caf\xE9 \x80.tbl";
    // Bytes 0x93 and 0x94 are curly quotes in Windows-1252 but control characters in Latin-1, as
    // is 0x80, so these texts also tell the two encodings apart.
    WriteTable(name, "Table \x93quoted\x94 \xE9t\xE9\r\n65=97\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    EXPECT_EQ(window.LBTables->item(0)->text(), QStringLiteral("caf\u00E9 \u20AC.tbl"));
    ClickItem(window.LBTables, 0);
    EXPECT_TRUE(m_ErrorBox.shown.empty());
    EXPECT_EQ(window.Memo1->toPlainText(),
              QStringLiteral("Table \u201Cquoted\u201D \u00E9t\u00E9"));
    EXPECT_EQ(window.lblTable->text(), QStringLiteral("caf\u00E9 \u20AC.tbl"));
    // The name for display and the name for use are kept apart. Opening the table needs the bytes
    // found on disk, which the converted text no longer holds.
    EXPECT_EQ(window.ChosenTable(), name) << "the bytes stay as they are";
    EXPECT_EQ(window.LBTables->item(0)->toolTip(),
              QStringLiteral("caf\u00E9 \u20AC.tbl\nTable \u201Cquoted\u201D \u00E9t\u00E9"));

    // Valid UTF-8 stays UTF-8.
    m_OpenDialog.answers.push_back(std::vector<std::string>{"/d/\xC3\xA9t\xC3\xA9"});
    Click(window.btnAdd);
    EXPECT_EQ(window.LBFiles->item(0)->text(), QStringLiteral("/d/\u00E9t\u00E9"));
}

TEST_F(WindowLists, LongFileNamesAreCutInTheMiddleWithTheWholeNameAsTooltip) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    // The telling part of such a path is usually its end, so cutting in the middle keeps both the
    // start and the file name in view, and the tooltip gives the rest.
    const std::string name = "/" + std::string(300, 'x') + "/end-of-the-name.txt";
    m_OpenDialog.answers.push_back(std::vector<std::string>{name});
    Click(window.btnAdd);
    QListWidgetItem* item = window.LBFiles->item(0);
    EXPECT_EQ(item->toolTip().toStdString(), name);
    EXPECT_EQ(window.LBFiles->textElideMode(), Qt::ElideMiddle);
    // The item spans the list's width, not its text's: the view cuts it.
    EXPECT_LE(window.LBFiles->visualItemRect(item).width(), window.LBFiles->viewport()->width());
}
