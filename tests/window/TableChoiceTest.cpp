// Choosing a table as a user does: every key that selects an item chooses
// it exactly as a left click does; a right click or a click below the last
// item chooses nothing and leaves the highlight on the chosen table.
#include "WindowFixture.h"

#include "session/TableFiles.h"

#include "Files.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace {

// One way of choosing by keyboard: how many tables there are, what is pressed, and which row must
// end up chosen.
struct TKeyCase {
    const char* name;
    // From 1 to 3, since StartAndTabIntoTables has three names to give.
    int tables;
    // Pressed one after the other in this order; left empty when typeLetter is set.
    std::vector<Qt::Key> keys;
    // The row that ends chosen; with typeLetter, the keys are that row's
    // first letter instead.
    int chosenRow;
    // The default lets the cases that use keys leave this field out.
    bool typeLetter = false;
};

// Each case starts with row 0 current but not selected. With three tables Down therefore ends on
// row 1 and End on row 2. With a single table Up and Down have no row to move to, yet they must
// still choose row 0.
const TKeyCase kKeyCases[] = {
    {"SpaceOnTheRowTabMadeCurrent", 2, {Qt::Key_Space}, 0},
    {"SpaceOnTheOnlyTable", 1, {Qt::Key_Space}, 0},
    {"DownOnTheOnlyTable", 1, {Qt::Key_Down}, 0},
    {"UpOnTheOnlyTable", 1, {Qt::Key_Up}, 0},
    {"Down", 3, {Qt::Key_Down}, 1},
    {"End", 3, {Qt::Key_End}, 2},
    {"HomeAfterEnd", 3, {Qt::Key_End, Qt::Key_Home}, 0},
    {"PageDown", 3, {Qt::Key_PageDown}, 2},
    {"PageUpAfterEnd", 3, {Qt::Key_End, Qt::Key_PageUp}, 0},
    {"FirstLetterOfTheOnlyTable", 1, {}, 0, true},
    {"FirstLetterOfTheLastTable", 3, {}, 2, true},
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// TKeyCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const TKeyCase& c, std::ostream* out) {
    *out << c.name;
}

// The description written into each table: its own name, upper case.
std::string DescriptionOf(const std::string& name) {
    std::string text = name;
    // "k.tbl" becomes "K.TBL". The cast to unsigned char matters because std::toupper is undefined
    // for negative values other than EOF.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

class TableChoiceTest : public WindowTest {
protected:
    /// Starts with `count` tables ("k.tbl", "m.tbl", "w.tbl": distinct first
    /// letters) and the focus moved by Tab from Exit onto the table list.
    TfrmMain& StartAndTabIntoTables(int count) {
        // The count goes down at each name: with 2, k.tbl and m.tbl are written and w.tbl finds 0
        // and is skipped.
        for (const char* name : {"k.tbl", "m.tbl", "w.tbl"})
            if (count-- > 0)
                WriteTable(name, DescriptionOf(name) + "\r\n65=97\r\n");
        TfrmMain& window = Start();
        ShowWindow();
        // With a file on the list, Convert depends on the table choice alone, which lets the tests
        // read a choice from that button.
        AddListedFile();
        // Setting the focus on Exit first gives Tab a fixed starting point, wherever adding the
        // file left the focus.
        window.btnExit->setFocus();
        QTest::keyClick(window.btnExit, Qt::Key_Tab);
        return window;
    }

    /// Everything a choice of `row` shows.
    void ExpectChosen(TfrmMain& window, int row) {
        // The row's name is enough to work out the expected description, because each table was
        // written with its own name in upper case. The mapping line "65=97" must not show up in
        // the box.
        std::string name = ItemName(*window.LBTables, row);
        EXPECT_EQ(window.ChosenTable(), name);
        EXPECT_EQ(window.lblTable->text().toStdString(), name);
        EXPECT_EQ(window.Memo1->toPlainText().toStdString(), DescriptionOf(name));
        EXPECT_TRUE(window.Memo1->isVisible());
        EXPECT_TRUE(window.btnConvert->isEnabled());
        ExpectHighlight(window, row);
    }

    // Checks all rows, so a second highlighted row fails too. Row -1 matches no item and thus
    // means that nothing is highlighted.
    static void ExpectHighlight(TfrmMain& window, int row) {
        for (int other = 0; other < window.LBTables->count(); ++other)
            EXPECT_EQ(window.LBTables->item(other)->isSelected(), other == row) << "row " << other;
    }
};

class TableKeyTest : public TableChoiceTest, public testing::WithParamInterface<TKeyCase> {};

TEST_P(TableKeyTest, AKeyThatSelectsAnItemChoosesIt) {
    const TKeyCase& c = GetParam();
    TfrmMain& window = StartAndTabIntoTables(c.tables);
    // These three conditions make the test meaningful: the keys go to the table list, and neither
    // the button nor the highlight already looks like a choice.
    ASSERT_EQ(QApplication::focusWidget(), window.LBTables);
    ASSERT_FALSE(window.btnConvert->isEnabled());
    ASSERT_TRUE(window.LBTables->selectedItems().isEmpty()) << "Tab makes current, not chosen";

    // For row 2 this types "w". The first letters of the tables differ, so one letter is enough to
    // find the row.
    if (c.typeLetter)
        QTest::keyClicks(window.LBTables, window.LBTables->item(c.chosenRow)->text().left(1));
    for (Qt::Key key : c.keys)
        QTest::keyClick(window.LBTables, key);

    EXPECT_TRUE(m_ErrorBox.shown.empty());
    ExpectChosen(window, c.chosenRow);
}

INSTANTIATE_TEST_SUITE_P(Window, TableKeyTest, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<TKeyCase>& param) {
                             return param.param.name;
                         });

TEST_F(TableChoiceTest, RightClickChoosesNothingAndKeepsTheHighlight) {
    TfrmMain& window = StartAndTabIntoTables(2);
    // The rectangle is in viewport coordinates, which is why the clicks are sent to the viewport
    // and not to the list itself.
    QRect second = window.LBTables->visualItemRect(window.LBTables->item(1));
    QTest::mouseClick(window.LBTables->viewport(), Qt::RightButton, {}, second.center());
    EXPECT_EQ(window.ChosenTable(), "");
    EXPECT_FALSE(window.btnConvert->isEnabled());
    ExpectHighlight(window, -1);

    // The second half repeats the right click with row 0 chosen: the click on row 1 must neither
    // choose that row nor clear the choice of row 0.
    ClickItem(window.LBTables, 0);
    QTest::mouseClick(window.LBTables->viewport(), Qt::RightButton, {}, second.center());
    ExpectChosen(window, 0);
}

TEST_F(TableChoiceTest, TheTableMenuActsOnTheRowClickedWhileTheChosenOneStaysHighlighted) {
    TfrmMain& window = StartAndTabIntoTables(2);
    ClickItem(window.LBTables, 0);
    // The menu opens on the press and takes the release, as on a desktop:
    // the press alone must leave the highlight where it was.
    QWidget* viewport = window.LBTables->viewport();
    const QPoint second = window.LBTables->visualItemRect(window.LBTables->item(1)).center();
    QTest::mousePress(viewport, Qt::RightButton, {}, second);
    ExpectChosen(window, 0);
    // The menu request is sent by hand after the press, with the point given both in viewport and
    // in screen coordinates.
    QContextMenuEvent request(QContextMenuEvent::Mouse, second, viewport->mapToGlobal(second));
    QApplication::sendEvent(viewport, &request);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
    // Checked again with the menu open, since opening it is a second chance for the highlight to
    // move.
    ExpectChosen(window, 0);

    // S is the mnemonic of the menu's "&Show table" item.
    QTest::keyClick(menu, Qt::Key_S);
    QDialog* shown = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        shown = window.findChild<QDialog*>(QStringLiteral("dlgShowTable"));
        return shown != nullptr && shown->isVisible();
    }));
    // The dialog shows m.tbl, the row under the pointer, although k.tbl in row 0 is the chosen
    // table.
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Table m.tbl"));
    shown->close();
    ExpectChosen(window, 0);
}

TEST_F(TableChoiceTest, ClickBelowTheLastItemChoosesNothingAndKeepsTheHighlight) {
    TfrmMain& window = StartAndTabIntoTables(2);
    ClickItem(window.LBTables, 1);
    // Choosing row 1 had turned Convert on. Turning it off by hand makes a further choice visible,
    // because a choice would turn it on again, even a repeated choice of the same row.
    window.btnConvert->setEnabled(false);
    QPoint below(10, window.LBTables->viewport()->height() - 4);
    // Guards the position: if an item reached down to this point, the click would be an ordinary
    // choice.
    ASSERT_EQ(window.LBTables->itemAt(below), nullptr);

    QTest::mouseClick(window.LBTables->viewport(), Qt::LeftButton, {}, below);

    EXPECT_FALSE(window.btnConvert->isEnabled()) << "no choice ran";
    ExpectHighlight(window, 1);
    EXPECT_EQ(window.ChosenTable(), ItemName(*window.LBTables, 1));
}

TEST_F(TableChoiceTest, AnyTableShowsItsNameAndDescriptionAsTooltip) {
    TfrmMain& window = StartAndTabIntoTables(2);
    // No table has been chosen here, so the tooltips must be filled in without a choice.
    for (int row = 0; row < 2; ++row) {
        std::string name = ItemName(*window.LBTables, row);
        EXPECT_EQ(window.LBTables->item(row)->toolTip().toStdString(),
                  name + "\n" + DescriptionOf(name));
    }
}

TEST_F(TableChoiceTest, TheSampleTablesNamesCutToFitLeaveOffTheSharedEndingAndStayTellable) {
    const std::string samples = std::string(CONVERTOR_SOURCE_DIR) + "/tables/";
    const std::vector<std::string> names = TableNames(samples);
    // Fatal, because with an empty samples folder the loops below would check nothing and the test
    // would pass.
    ASSERT_GE(names.size(), 13u);
    for (const std::string& name : names)
        WriteTable(name, ReadBytes(samples + name));
    TfrmMain& window = Start();
    ShowWindow();
    SaveScreenshot(&window, "first-screen");
    // ShownText belongs to TListBox, so the pointer has to be cast; a static_cast does no check,
    // and the list must really be of that type.
    auto* tables = static_cast<TListBox*>(window.LBTables);
    std::vector<QString> shown;
    for (int row = 0; row < tables->count(); ++row) {
        const QString whole = tables->item(row)->text();
        const QString line = tables->ShownText(row);
        // A line that differs from the item's text has been cut. A cut line must not spend its
        // room on the ".tbl" ending that the names share.
        if (line != whole) {
            EXPECT_FALSE(line.endsWith(QStringLiteral(".tbl"))) << line.toStdString();
        }
        // What is left of the name tells it from every other.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), line), 0) << line.toStdString();
        // Each line is compared with those before it, which covers every pair once the loop is
        // done.
        shown.push_back(line);
    }
    // The position in names is used as a row number, so this relies on the window listing the
    // tables in the same order as TableNames.
    const int rot13 =
        static_cast<int>(std::find(names.begin(), names.end(), "rot13.tbl") - names.begin());
    EXPECT_EQ(tables->ShownText(rot13), QStringLiteral("rot13.tbl"))
        << "a name that fits stays whole";
}
