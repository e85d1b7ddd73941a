// Help from the keyboard and the window's context menu: the page names the
// settings file and the folders, its links open the folders or say why
// not, and About gives the version, the licence and the copyright.
#include "WindowFixture.h"

#include "window/HelpDialog.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The centre of the link to `href` in `page`, in its viewport.
QPoint LinkCentre(QTextBrowser* page, const QString& href) {
    // Walks the page block by block and fragment by fragment, as a link is a run of text whose
    // character format carries the href; the first match wins.
    for (QTextBlock block = page->document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().anchorHref() == href) {
                QTextCursor cursor(page->document());
                // Half the length lands inside the link: a fragment at position 40 with 10
                // characters gives 45. cursorRect answers in viewport coordinates, so the point
                // suits a click on viewport().
                cursor.setPosition(fragment.fragment().position() +
                                   fragment.fragment().length() / 2);
                return page->cursorRect(cursor).center();
            }
    // The failure is recorded without ending the test, so the caller goes on with the point (0,
    // 0).
    ADD_FAILURE() << "no link to " << href.toStdString();
    return {};
}

} // namespace

class HelpTest : public WindowTest {
protected:
    THelpDialog* OpenedHelp(TfrmMain& window) {
        THelpDialog* dialog = nullptr;
        // Looks the dialog up afresh at each turn of the wait, since it may not exist at first. On
        // a timeout the result can be null, which callers must check before using it.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            dialog = window.findChild<THelpDialog*>();
            return dialog != nullptr && dialog->isVisible();
        }));
        return dialog;
    }
};

TEST_F(HelpTest, F1OpensThePageWhoseLinksOpenTheFolders) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    QTest::keyClick(&window, Qt::Key_F1);
    THelpDialog* help = OpenedHelp(window);
    ASSERT_NE(help, nullptr);
    const std::string page = help->Page->toPlainText().toStdString();
    EXPECT_THAT(page, testing::HasSubstr(ProgramDir() + "convertor.INI"));
    EXPECT_THAT(page, testing::HasSubstr(window.Settings().TablesDir));
    EXPECT_THAT(page, testing::HasSubstr(window.Settings().LogsDir));
    EXPECT_THAT(page, testing::HasSubstr("Ctrl+Q"));

    // A click on the logs folder's link opens it.
    const QPoint logsLink = LinkCentre(help->Page, QStringLiteral("logs"));
    // The click goes to the viewport, the child widget that takes a text browser's mouse events.
    QTest::mouseClick(help->Page->viewport(), Qt::LeftButton, {}, logsLink);
    ASSERT_EQ(m_FileViewer.shown.size(), 1u);
    EXPECT_EQ(m_FileViewer.shown[0], window.Settings().LogsDir);

    // From here the scripted viewer reports failure, so the same link must now lead to one error
    // box naming the folder. The first click has to leave the page unscrolled, or logsLink would
    // miss.
    m_FileViewer.result = false;
    QTest::mouseClick(help->Page->viewport(), Qt::LeftButton, {}, logsLink);
    ASSERT_EQ(m_ErrorBox.shown.size(), 1u);
    EXPECT_EQ(m_ErrorBox.shown[0].message,
              "No program could be started to show the folder " + window.Settings().LogsDir + ".");

    Click(help->btnAbout);
    QMessageBox* about = nullptr;
    // This wait is reached only if the click on About returns while the box is still open. The box
    // is looked for under the help dialog, its parent, by object name.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        about = help->findChild<QMessageBox*>(QStringLiteral("dlgAbout"));
        return about != nullptr && about->isVisible();
    }));
    const std::string aboutText = about->informativeText().toStdString();
    EXPECT_THAT(aboutText, testing::HasSubstr(QApplication::applicationVersion().toStdString()));
    EXPECT_THAT(aboutText, testing::HasSubstr("MIT License"));
    EXPECT_THAT(aboutText, testing::HasSubstr("Copyright"));
    about->close();
    Click(help->btnClose);
    // Closing must destroy the dialog, not just hide it, since findChild would still find a hidden
    // one. After this, help points to nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.findChild<THelpDialog*>() == nullptr; }));
}

TEST_F(HelpTest, TheWindowsContextMenuOpensHelp) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    QWidget* client = window.Label2->parentWidget();
    const QPoint where(4, 4);
    // The event carries the same spot twice, in the client widget's own coordinates and on the
    // screen, because sendEvent delivers it as given and works out neither.
    QContextMenuEvent request(QContextMenuEvent::Mouse, where, client->mapToGlobal(where));
    QApplication::sendEvent(client, &request);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
    // The key goes to the menu itself, where a letter without modifiers picks the entry that
    // answers to it.
    QTest::keyClick(menu, Qt::Key_H);
    THelpDialog* help = OpenedHelp(window);
    ASSERT_NE(help, nullptr);
    Click(help->btnClose);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChild<THelpDialog*>() == nullptr; }));
}
