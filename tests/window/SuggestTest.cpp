// "Suggest a table" through its key: the tables ranked by how their output
// of the selected file reads, the verdict under the description, and a menu
// of the ranked tables whose choice chooses the table.
#include "WindowFixture.h"

#include "SampleTexts.h"
#include "charsets/MadeTable.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <string>

// Drives the table suggestion through the real window: tables and sample files go to a temporary
// program folder, Ctrl+G asks for a suggestion, and the results are read back from the memo, the
// popup menu and the marks in the table list. Each test goes through StartWithCyrillicTables
// first, then PressSuggest, and where a ranking is expected it waits in OpenedMenu. The samples
// are one Russian text in different charsets, so the right table is known beforehand: the one
// converting from the charset the file was written in.
class SuggestTest : public WindowTest {
protected:
    // Starts with tables from three Cyrillic charsets into KOI8-R, and
    // `files` on the list, the first of them selected.
    TfrmMain& StartWithCyrillicTables(const std::vector<std::string>& files) {
        // The tables are written before Start creates the window, so they are already in its
        // folder when it comes up.
        for (const char* from : {"CP866", "CP1251", "ISO-8859-5"})
            WriteTable(MadeTableFileName(from, "KOI8-R"), MadeTableText(MakeTable(from, "KOI8-R")));
        TfrmMain& window = Start();
        ShowWindow();
        // The answer is queued before the click because the scripted dialog hands out the next
        // queued answer when Add file runs it.
        m_OpenDialog.answers.push_back(files);
        Click(window.btnAdd);
        return window;
    }

    // Polls while events are processed, as the popup need not be up when the key press returns.
    // Gives null if no menu appears before the wait times out, so callers assert on the result
    // before using it.
    static QMenu* OpenedMenu() {
        QMenu* menu = nullptr;
        const bool opened = QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu != nullptr;
        });
        return opened ? menu : nullptr;
    }

    // The key is sent to the window itself, so it does not matter which child has the focus.
    static void PressSuggest(TfrmMain& window) {
        QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
    }
};

TEST_F(SuggestTest, RanksTheTablesAndTheMenuChoosesTheBest) {
    TfrmMain& window = StartWithCyrillicTables(
        {WriteFile("russian.txt", Encoded(SampleText("Russian"), "CP1251"))});
    PressSuggest(window);
    QMenu* menu = OpenedMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("mnuSuggestion"));
    ASSERT_FALSE(menu->actions().isEmpty());
    // In a menu entry Qt draws the part after the tab in the shortcut column, so the name and its
    // verdict stand in two columns.
    EXPECT_TRUE(menu->actions().front()->text().startsWith(
        QStringLiteral("cp1251-to-koi8-r.tbl\tRussian (KOI8-R), ")));
    const std::string verdict = window.Memo1->toPlainText().toStdString();
    EXPECT_NE(verdict.find("Suggested table: cp1251-to-koi8-r\nOutput reads as Russian (KOI8-R), "),
              std::string::npos)
        << verdict;
    EXPECT_NE(verdict.find("; next best "), std::string::npos) << verdict;
    EXPECT_TRUE(window.ChosenTable().empty()) << "the suggestion alone chooses nothing";

    // No arrow key comes first: Return chooses the table only if the best entry is already the
    // menu's current one.
    QTest::keyClick(menu, Qt::Key_Return);

    EXPECT_EQ(window.ChosenTable(), "cp1251-to-koi8-r.tbl");
    EXPECT_EQ(ItemName(*window.LBTables, window.LBTables->currentRow()), "cp1251-to-koi8-r.tbl");
    EXPECT_TRUE(m_ErrorBox.shown.empty());
}

TEST_F(SuggestTest, ScoresTheSelectedFile) {
    TfrmMain& window = StartWithCyrillicTables(
        {WriteFile("a-russian.txt", Encoded(SampleText("Russian"), "CP1251")),
         WriteFile("b-russian.txt", Encoded(SampleText("Russian"), "CP866"))});
    // Both files hold the same text, so only the charset tells them apart: scoring the first file
    // would put cp1251-to-koi8-r.tbl on top, scoring the clicked one puts cp866-to-koi8-r.tbl
    // there.
    ClickItem(window.LBFiles, 1);
    PressSuggest(window);
    QMenu* menu = OpenedMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(
        menu->actions().front()->text().startsWith(QStringLiteral("cp866-to-koi8-r.tbl\t")));
    menu->close();
}

TEST_F(SuggestTest, AFileThatIsNoTextOrCannotBeReadSaysSo) {
    const std::string gone = WriteFile("gone.txt", "x");
    TfrmMain& window =
        StartWithCyrillicTables({WriteFile("a-zeros.bin", std::string(4096, '\0')), gone});
    PressSuggest(window);
    EXPECT_NE(window.Memo1->toPlainText().toStdString().find("does not look like text"),
              std::string::npos);

    // The file is removed only after it was listed, so the failure arises when the suggestion
    // reads it.
    std::remove(gone.c_str());
    ClickItem(window.LBFiles, 1);
    PressSuggest(window);
    const std::string text = window.Memo1->toPlainText().toStdString();
    EXPECT_NE(text.find("Cannot read " + gone + ": "), std::string::npos) << text;
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(m_ErrorBox.shown.empty());
}

TEST_F(SuggestTest, EachTablesScoreStandsBesideItsNameAndTheBestIsBold) {
    TfrmMain& window = StartWithCyrillicTables(
        {WriteFile("russian.txt", Encoded(SampleText("Russian"), "CP866")),
         WriteFile("russian2.txt", Encoded(SampleText("Russian"), "CP1251"))});
    const int rows = window.LBTables->count();
    ASSERT_EQ(rows, 3);
    const QString shownBefore = window.LBTables->ShownText(0);
    PressSuggest(window);
    QMenu* menu = OpenedMenu();
    ASSERT_NE(menu, nullptr);
    // OpenedMenu takes whichever popup is active, so this one must be gone before the second
    // suggestion, or the later wait could return it at once.
    menu->close();

    int best = -1;
    for (int row = 0; row < rows; ++row) {
        const QListWidgetItem* item = window.LBTables->item(row);
        bool isNumber = false;
        // toInt gives 0 for text that is no number, so the flag is what tells a missing score from
        // a real 0.
        const int score = ItemScore(*window.LBTables, row).toInt(&isNumber);
        EXPECT_TRUE(isNumber) << row;
        EXPECT_TRUE(item->toolTip().contains(QStringLiteral("russian.txt: output reads as ")))
            << item->toolTip().toStdString();
        if (item->font().bold()) {
            // best stays -1 until a bold row is met; a second bold row finds it already set and
            // fails here.
            EXPECT_EQ(best, -1) << "one table is the best";
            best = row;
            EXPECT_GE(score, 80);
        }
    }
    ASSERT_GE(best, 0);
    SaveScreenshot(&window, "suggested-scores");
    EXPECT_EQ(ItemName(*window.LBTables, best), "cp866-to-koi8-r.tbl");
    EXPECT_TRUE(
        window.LBTables->item(best)->toolTip().startsWith(QStringLiteral("cp866-to-koi8-r.tbl")));
    EXPECT_TRUE(window.LBTables->item(best)->toolTip().contains(QStringLiteral("Suggested for ")));
    EXPECT_TRUE(window.ChosenTable().empty()) << "the marks alone choose nothing";
    // The name gives up room for its score, if it needs to.
    EXPECT_LE(window.LBTables->ShownText(0).size(), shownBefore.size());

    // A suggestion for another file marks the tables anew.
    ClickItem(window.LBFiles, 1);
    PressSuggest(window);
    menu = OpenedMenu();
    ASSERT_NE(menu, nullptr);
    menu->close();
    // Compared both ways: cp1251-to-koi8-r.tbl must become bold, and cp866-to-koi8-r.tbl, bold
    // after the first suggestion, must lose it.
    for (int row = 0; row < rows; ++row)
        EXPECT_EQ(window.LBTables->item(row)->font().bold(),
                  ItemName(*window.LBTables, row) == "cp1251-to-koi8-r.tbl")
            << row;
    EXPECT_TRUE(window.LBTables->item(0)->toolTip().contains(QStringLiteral("russian2.txt")));
    // "russian.txt" is no part of "russian2.txt", so this fails only if the earlier file's name is
    // still in the tooltip.
    EXPECT_FALSE(window.LBTables->item(0)->toolTip().contains(QStringLiteral("russian.txt")));
}
