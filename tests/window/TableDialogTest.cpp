// Tables in the window: a table with line-feed ends converts, the checker's
// findings under the chosen table's description, and the table dialog
// (New table... and Show table) used through real keys and clicks.
#include "WindowFixture.h"

#include "window/TableDialog.h"

#include "Files.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// The row of `list` whose text is `text`; -1 when none.
int RowOf(const QListWidget* list, const QString& text) {
    // The comparison is exact, including case, and rows hidden by a filter are found too, so a
    // result of 0 or more does not mean that the row is shown.
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == text)
            return row;
    return -1;
}

// The grid has 16 columns: byte 0xC1 (193) sits in row 12, column 1. The kind is stored in the
// cell as a number under kCellKindRole.
TCellKind KindAt(const QTableWidget* grid, int byte) {
    return static_cast<TCellKind>(grid->item(byte / 16, byte % 16)->data(kCellKindRole).toInt());
}

// The text is the byte's target as two hexadecimal digits, as in "41" for a target of 65.
QString TextAt(const QTableWidget* grid, int byte) {
    return grid->item(byte / 16, byte % 16)->text();
}

} // namespace

// Helpers for reaching the dialog and its charsets as a user does. A failed ASSERT in a helper
// ends that helper and not the test that called it.
class TableDialogTest : public WindowTest {
protected:
    // The table dialog that the window opened, waiting until it shows.
    TTableDialog* OpenedDialog(TfrmMain& window) {
        TTableDialog* dialog = nullptr;
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. After a timeout the result may be null, so callers check it.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            dialog = window.findChild<TTableDialog*>();
            return dialog != nullptr && dialog->isVisible();
        }));
        return dialog;
    }

    // Types `filter` into the filter box of `list` and clicks the one
    // charset named `name` that stays shown.
    void ChooseCharset(QLineEdit* filterBox, QListWidget* list, const QString& filter,
                       const QString& name) {
        // The keys are typed into whatever the box already holds, so it should be empty when this
        // is called.
        QTest::keyClicks(filterBox, filter);
        const int row = RowOf(list, name);
        ASSERT_GE(row, 0) << name.toStdString();
        // RowOf finds hidden rows as well, so the wanted one is checked to be still shown before
        // it is clicked.
        EXPECT_FALSE(list->item(row)->isHidden());
        // Filtering hides rows and does not remove them, so row numbers stay valid. A row must be
        // hidden exactly when its text lacks the filter, ignoring case: "ibm03" keeps IBM037.
        for (int other = 0; other < list->count(); ++other)
            EXPECT_EQ(list->item(other)->isHidden(),
                      !list->item(other)->text().contains(filter, Qt::CaseInsensitive));
        ClickItem(list, row);
    }

    // Right-clicks the table list over `row` (or below its last item for
    // -1) and picks the menu item `action` with the keyboard.
    void PickFromTableMenu(TfrmMain& window, int row, const QString& action) {
        QWidget* viewport = window.LBTables->viewport();
        // For -1 the point lies 3 pixels above the viewport's bottom edge, which is below the last
        // item as long as the list does not fill the viewport.
        const QPoint where =
            row >= 0 ? window.LBTables->visualItemRect(window.LBTables->item(row)).center()
                     : QPoint(5, viewport->height() - 3);
        QContextMenuEvent event(QContextMenuEvent::Mouse, where, viewport->mapToGlobal(where));
        QApplication::sendEvent(viewport, &event);
        QMenu* menu = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu != nullptr;
        }));
        QAction* chosen = nullptr;
        // The text is compared with its "&" mark, so callers pass "&Show table" and not "Show
        // table".
        for (QAction* item : menu->actions())
            if (item->text() == action)
                chosen = item;
        ASSERT_NE(chosen, nullptr) << action.toStdString();
        // The item is picked by a left click on its centre, in the menu's own coordinates.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    }
};

TEST_F(TableDialogTest, ATableWithLineFeedEndsShowsItsDescriptionAndConverts) {
    // Both lines end in a bare line feed. If such an end were not recognised, the description
    // would swallow the mapping line.
    WriteTable("unix.tbl", "Upper A to lower, written here\n65=97\n");
    const std::string input = WriteFile("in.txt", "xAyA");
    TfrmMain& window = Start();
    ShowWindow();
    m_OpenDialog.answers.push_back(std::vector<std::string>{input});
    Click(window.btnAdd);
    ClickItem(window.LBTables, 0);
    EXPECT_EQ(window.Memo1->toPlainText(), QStringLiteral("Upper A to lower, written here"));
    ASSERT_TRUE(window.btnConvert->isEnabled());
    Click(window.btnConvert);
    EXPECT_TRUE(m_ErrorBox.shown.empty());
    // Read straight after the click with no wait, so the run must be over by the time Click
    // returns.
    EXPECT_EQ(window.lblRes1->text(), QStringLiteral("Done"));
    // Byte 65 ("A") becomes 97 ("a"), while x and y have no mapping and pass unchanged: "xAyA"
    // gives "xaya". The output's name is the input's with "C1_" in front.
    EXPECT_EQ(ReadBytes(m_Dir / "C1_in.txt"), "xaya");
}

// One table file and what choosing it shows: the text of the description box and whether a run is
// allowed.
struct TChoiceCase {
    const char* name;
    // The complete content of the file, line ends included; its first line is the description.
    const char* table;
    // The complete text of the box, compared for equality, with "\n" between its lines.
    const char* memo;
    bool runEnabled;
};

// Makes googletest name the case in its messages; it must stay in the same namespace as
// TChoiceCase to be found.
void PrintTo(const TChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class TableChoiceFindings : public TableDialogTest,
                            public testing::WithParamInterface<TChoiceCase> {};

TEST_P(TableChoiceFindings, ShowUnderTheDescription) {
    const TChoiceCase& c = GetParam();
    WriteTable("t.tbl", c.table);
    TfrmMain& window = Start();
    ShowWindow();
    // With a file listed, the state of Convert depends on the table alone.
    AddListedFile();
    ClickItem(window.LBTables, 0);
    SaveScreenshot(&window, c.name);
    EXPECT_EQ(window.Memo1->toPlainText(), QString::fromLatin1(c.memo));
    EXPECT_EQ(window.btnConvert->isEnabled(), c.runEnabled);
    EXPECT_TRUE(m_ErrorBox.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Window, TableChoiceFindings,
    testing::Values(
        TChoiceCase{"Clean", "clean\r\n65=97\r\n", "clean", true},
        TChoiceCase{"DoesNotLoad", "broken\r\n65=97\r\n66=9x\r\nremark\r\n",
                    "broken\nThis table does not load: line 3: '66=9x': the target is not a "
                    "number (and 1 more problem: Show table lists them)",
                    false},
        TChoiceCase{"Warnings", "twice\r\n65=97\r\n65=98\r\n66=98\r\n",
                    "twice\nWarning: line 3: '65=98': byte 65 is mapped on line 2 too; this "
                    "later line wins (and 1 more warning: Show table lists them)",
                    true},
        TChoiceCase{"MapsNothing", "only a description\r\n",
                    "only a description\nWarning: the table maps nothing: every byte passes "
                    "unchanged",
                    true}),
    [](const testing::TestParamInfo<TChoiceCase>& param) { return std::string(param.param.name); });

TEST_F(TableDialogTest, NewTableFromCtrlNMakesSavesListsAndChoosesTheTable) {
    // The two names lie on either side of the one to be made, so the new table has to be put in
    // its place in the order and not merely at an end.
    WriteTable("zz.tbl", "last\r\n65=97\r\n");
    WriteTable("aa.tbl", "first\r\n65=97\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    AddListedFile();
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    TTableDialog* dialog = OpenedDialog(window);
    ASSERT_NE(dialog, nullptr);
    // No charset is chosen yet, so there is no table to save.
    EXPECT_FALSE(dialog->btnSave->isEnabled());

    ChooseCharset(dialog->edFromFilter, dialog->LBFrom, QStringLiteral("ibm03"),
                  QStringLiteral("IBM037"));
    ChooseCharset(dialog->edToFilter, dialog->LBTo, QStringLiteral("8859-1"),
                  QStringLiteral("ISO-8859-1"));
    // The dialog proposes the name itself, from the two charsets in lower case; nothing was typed
    // into the box.
    EXPECT_EQ(dialog->edFileName->text(), QStringLiteral("ibm037-to-iso-8859-1.tbl"));
    EXPECT_TRUE(dialog->btnSave->isEnabled());
    // EBCDIC "A" is $C1; its Latin-1 counterpart $41 changes it.
    EXPECT_EQ(KindAt(dialog->gridMap, 0xC1), TCellKind::Changed);
    EXPECT_EQ(TextAt(dialog->gridMap, 0xC1), QStringLiteral("41"));
    // Byte 0 has the same value in both charsets, so its cell counts as unchanged.
    EXPECT_EQ(KindAt(dialog->gridMap, 0x00), TCellKind::Same);
    EXPECT_THAT(dialog->lblDescription->text().toStdString(),
                testing::StartsWith("IBM037 to ISO-8859-1"));

    SaveScreenshot(dialog, "new-table");
    Click(dialog->btnSave);
    // A saved dialog must be destroyed, not just hidden, because findChild finds hidden children
    // as well. From here on the pointer dialog must not be used.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChild<TTableDialog*>() == nullptr; }));
    SaveScreenshot(&window, "new-table-chosen");
    const std::string saved = ReadBytes(TablesDir() + "ibm037-to-iso-8859-1.tbl");
    // The text up to the first line end is the description line of the saved file; it names both
    // charsets and says that nothing was lost.
    EXPECT_EQ(saved.substr(0, saved.find("\r\n")),
              "IBM037 to ISO-8859-1, made from the system's iconv converters; every byte has "
              "its counterpart in ISO-8859-1");
    const int row = RowOf(window.LBTables, QStringLiteral("ibm037-to-iso-8859-1.tbl"));
    EXPECT_EQ(row, 1); // between aa.tbl and zz.tbl
    // Saving alone chooses the new table; no click on the list took place. With the file added
    // earlier, Convert is therefore on.
    EXPECT_EQ(window.ChosenTable(), "ibm037-to-iso-8859-1.tbl");
    EXPECT_TRUE(window.LBTables->item(row)->isSelected());
    EXPECT_TRUE(window.btnConvert->isEnabled());
    EXPECT_THAT(window.Memo1->toPlainText().toStdString(), testing::StartsWith("IBM037 to"));
}

TEST_F(TableDialogTest, NewTableMarksBytesWithoutCounterpartAndNeverReplacesAFile) {
    // This is the very name the dialog will propose for CP850 to ISO-8859-1, so the first attempt
    // to save meets an existing file.
    WriteTable("cp850-to-iso-8859-1.tbl", "keep\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    PickFromTableMenu(window, 0, QStringLiteral("&New table..."));
    TTableDialog* dialog = OpenedDialog(window);
    ASSERT_NE(dialog, nullptr);
    ChooseCharset(dialog->edFromFilter, dialog->LBFrom, QStringLiteral("cp85"),
                  QStringLiteral("CP850"));
    // The filter also matches longer names such as ISO-8859-15, so the charset is picked by its
    // exact name.
    ChooseCharset(dialog->edToFilter, dialog->LBTo, QStringLiteral("iso-8859-1"),
                  QStringLiteral("ISO-8859-1"));
    // A box line of code page 850 has no Latin-1 counterpart; "é" has one.
    EXPECT_EQ(KindAt(dialog->gridMap, 0xB3), TCellKind::NoCounterpart);
    // A byte without a counterpart keeps its own value, so the cell shows B3 for B3; its kind is
    // what tells it from a byte that is the same in both charsets.
    EXPECT_EQ(TextAt(dialog->gridMap, 0xB3), QStringLiteral("B3"));
    EXPECT_EQ(KindAt(dialog->gridMap, 0x82), TCellKind::Changed);
    EXPECT_EQ(TextAt(dialog->gridMap, 0x82), QStringLiteral("E9"));
    SaveScreenshot(dialog, "new-table-no-counterpart");

    Click(dialog->btnSave);
    // The refused save leaves the dialog open with the reason in its status line, and the file
    // keeps its bytes.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_THAT(dialog->lblStatus->text().toStdString(), testing::HasSubstr("already"));
    EXPECT_EQ(ReadBytes(TablesDir() + "cp850-to-iso-8859-1.tbl"), "keep\r\n");

    // Selecting the whole name first makes the typed text replace the proposal. "mine" has no
    // ending; the dialog adds ".tbl".
    dialog->edFileName->selectAll();
    QTest::keyClicks(dialog->edFileName, "mine");
    Click(dialog->btnSave);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChild<TTableDialog*>() == nullptr; }));
    EXPECT_TRUE(Exists(TablesDir() + "mine.tbl"));
    EXPECT_EQ(window.ChosenTable(), "mine.tbl");
    // The old table and mine.tbl: the refused attempt added no entry.
    EXPECT_EQ(window.LBTables->count(), 2);
}

TEST_F(TableDialogTest, ShowTableFromEnterDoubleClickAndMenuGivesTheGridAndFindings) {
    // Bytes 65 and 66 share the target 97 (hexadecimal 61). The table loads, but 97 cannot be
    // traced back to one source, which is what the warning is about.
    WriteTable("t.tbl", "letters\r\n65=97\r\n66=97\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    ClickItem(window.LBTables, 0);

    QTest::keyClick(window.LBTables, Qt::Key_Return);
    TTableDialog* dialog = OpenedDialog(window);
    ASSERT_NE(dialog, nullptr);
    // When a table is shown and not made, the dialog has no Save button at all, so the pointer is
    // null.
    EXPECT_EQ(dialog->btnSave, nullptr);
    EXPECT_EQ(dialog->lblDescription->text(), QStringLiteral("letters"));
    EXPECT_EQ(KindAt(dialog->gridMap, 65), TCellKind::Changed);
    EXPECT_EQ(TextAt(dialog->gridMap, 66), QStringLiteral("61"));
    // Byte 67 is not mentioned in the table and so passes unchanged.
    EXPECT_EQ(KindAt(dialog->gridMap, 67), TCellKind::Same);
    EXPECT_EQ(dialog->memoFindings->toPlainText(),
              QStringLiteral("The table loads.\nWarning: line 3: '66=97': byte 66 becomes 97 as "
                             "byte 65 does (line 2): the table cannot be reversed"));
    Click(dialog->btnClose);
    // Waiting until the dialog is gone keeps the next OpenedDialog from finding the old one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChild<TTableDialog*>() == nullptr; }));

    const QPoint centre = window.LBTables->visualItemRect(window.LBTables->item(0)).center();
    QTest::mouseDClick(window.LBTables->viewport(), Qt::LeftButton, {}, centre);
    // The earlier pointer is no longer valid after the close, so the new dialog is looked up
    // afresh.
    dialog = OpenedDialog(window);
    ASSERT_NE(dialog, nullptr);
    Click(dialog->btnClose);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChild<TTableDialog*>() == nullptr; }));

    // The third way in. The menu acts on the row under the pointer, and the title tells which
    // table was opened.
    PickFromTableMenu(window, 0, QStringLiteral("&Show table"));
    dialog = OpenedDialog(window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Table t.tbl"));
}

TEST_F(TableDialogTest, ShowTableListsEveryProblemOfATableThatDoesNotLoad) {
    WriteTable("bad.tbl", "bad\r\n65=97\r\nx\r\n66=\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    PickFromTableMenu(window, 0, QStringLiteral("&Show table"));
    TTableDialog* dialog = OpenedDialog(window);
    ASSERT_NE(dialog, nullptr);
    // All problems are listed in line order here, whereas the description box of the main window
    // spells out the first and counts the others.
    EXPECT_EQ(dialog->memoFindings->toPlainText(),
              QStringLiteral("The table does not load: a run with it converts nothing.\n"
                             "Error: line 3: 'x': there is no '=' (a mapping line reads "
                             "SOURCE=TARGET)\nError: line 4: '66=': the target is missing"));
    SaveScreenshot(dialog, "show-table-bad");
    EXPECT_EQ(KindAt(dialog->gridMap, 65), TCellKind::Changed);
}

TEST_F(TableDialogTest, NewTableFromTheKeyboardFollowsTheReadingOrderAndTheFiltersChoose) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    TTableDialog* dialog = OpenedDialog(window);
    ASSERT_NE(dialog, nullptr);
    // Key presses and the focus are followed inside the dialog, so it has to be the active window
    // before the walk begins.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    dialog->edFromFilter->setFocus(Qt::TabFocusReason);
    // Tab walks each charset's filter and list, the file name, the grid as
    // one stop, and the buttons that can be pressed.
    const std::vector<QWidget*> order{dialog->edFromFilter, dialog->LBFrom,      dialog->edToFilter,
                                      dialog->LBTo,         dialog->edFileName,  dialog->gridMap,
                                      dialog->btnClose,     dialog->edFromFilter};
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        ASSERT_EQ(dialog->focusWidget(), order[i]) << "stop " << i;
        // The key goes to the widget just confirmed to have the focus; seven presses lead through
        // the seven stops and back to the first.
        QTest::keyClick(order[i], Qt::Key_Tab);
    }
    EXPECT_EQ(dialog->focusWidget(), order.back());

    // Down from a filter with one match chooses it in the list.
    QTest::keyClicks(dialog->edFromFilter, "ibm037");
    ASSERT_EQ(RowOf(dialog->LBFrom, QStringLiteral("IBM037")) >= 0, true);
    // The key is sent to the filter box, yet it must move the focus into the list and select the
    // match there.
    QTest::keyClick(dialog->edFromFilter, Qt::Key_Down);
    EXPECT_EQ(dialog->focusWidget(), dialog->LBFrom);
    ASSERT_NE(dialog->LBFrom->currentItem(), nullptr);
    EXPECT_EQ(dialog->LBFrom->currentItem()->text(), QStringLiteral("IBM037"));
    EXPECT_TRUE(dialog->LBFrom->currentItem()->isSelected());

    // Enter in a filter with one match chooses it and saves nothing yet.
    QTest::keyClick(dialog->LBFrom, Qt::Key_Tab);
    ASSERT_EQ(dialog->focusWidget(), dialog->edToFilter);
    QTest::keyClicks(dialog->edToFilter, "iso-8859-15");
    // Return can choose because "iso-8859-15" leaves one match; "iso-8859-1" would leave several.
    QTest::keyClick(dialog->edToFilter, Qt::Key_Return);
    ASSERT_NE(dialog->LBTo->currentItem(), nullptr);
    EXPECT_EQ(dialog->LBTo->currentItem()->text(), QStringLiteral("ISO-8859-15"));
    // Both charsets are now chosen, so Save is available, but the dialog is still open and no file
    // has been written.
    EXPECT_TRUE(dialog->btnSave->isEnabled());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(Exists(TablesDir() + "ibm037-to-iso-8859-15.tbl"));

    // The arrows move inside the grid; Tab leaves it for Save.
    dialog->gridMap->setFocus(Qt::TabFocusReason);
    dialog->gridMap->setCurrentCell(0, 0);
    // From row 0, column 0, Right leads to column 1 and Down to row 1, which is the cell of byte
    // 0x11.
    QTest::keyClick(dialog->gridMap, Qt::Key_Right);
    QTest::keyClick(dialog->gridMap, Qt::Key_Down);
    EXPECT_EQ(dialog->gridMap->currentRow(), 1);
    EXPECT_EQ(dialog->gridMap->currentColumn(), 1);
    // In the walk above Tab went from the grid to Close; with Save now enabled, Save comes first.
    QTest::keyClick(dialog->gridMap, Qt::Key_Tab);
    EXPECT_EQ(dialog->focusWidget(), dialog->btnSave);
    // Space presses the button that has the focus, so the table is saved without the mouse.
    QTest::keyClick(dialog->btnSave, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChild<TTableDialog*>() == nullptr; }));
    EXPECT_TRUE(Exists(TablesDir() + "ibm037-to-iso-8859-15.tbl"));
}
