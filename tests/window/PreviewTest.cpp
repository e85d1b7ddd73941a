// Looking before writing, writing elsewhere and taking a run back, through
// real keys and clicks: the preview pane follows the file and the table off
// the window's thread, the output folder takes the copies, and Undo moves a
// run's unchanged copies to the Trash.
#include "Becomes.h"
#include "WindowFixture.h"

#include "window/OutputFolderDialog.h"
#include "window/PreviewPane.h"

#include "Files.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <future>

using ::testing::HasSubstr;

namespace {

QString CountLine(const TfrmMain& window) {
    return window.pnlPreview->lblPreviewCount->text();
}

// Saves a picture of `widget` for a person to look at, when
// CONVERTOR_SCREENSHOTS names a folder.
void SaveScreenshot(QWidget* widget, const QString& name) {
    const QString folder = qEnvironmentVariable("CONVERTOR_SCREENSHOTS");
    if (!folder.isEmpty())
        widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

class PreviewTest : public WindowTest {
protected:
    // Two files on the list (sorted: a.txt, b.txt) and a second table that
    // sorts after lower.tbl.
    TfrmMain& StartWithTwoFiles() {
        WriteTable("xupper.tbl", "x to X\r\n120=88\r\n");
        m_A = WriteFile("a.txt", "AAx\n");
        m_B = WriteFile("b.txt", "xxxx\n");
        return StartWithFiles({m_A, m_B});
    }

    void PressPreviewKey(TfrmMain& window) {
        QTest::keyClick(&window, Qt::Key_F3);
        ASSERT_TRUE(window.pnlPreview->isVisible());
    }

    std::string m_A;
    std::string m_B;
};

} // namespace

TEST_F(PreviewTest, FollowsTheSelectedFileAndTheChosenTable) {
    TfrmMain& window = StartWithTwoFiles();
    PressPreviewKey(window);

    ClickItem(window.LBFiles, 0);
    ASSERT_TRUE(Becomes([&] { return CountLine(window); }, QStringLiteral("2 of 4 bytes change")));
    EXPECT_EQ(window.pnlPreview->edBefore->toPlainText(), QStringLiteral("AAx\n"));
    EXPECT_EQ(window.pnlPreview->edAfter->toPlainText(), QStringLiteral("aax\n"));
    SaveScreenshot(&window, QStringLiteral("preview-text"));

    QTest::keyClick(window.LBFiles, Qt::Key_Down);
    ASSERT_TRUE(Becomes([&] { return CountLine(window); }, QStringLiteral("0 of 5 bytes change")));

    ClickItem(window.LBTables, 1);
    ASSERT_TRUE(Becomes([&] { return CountLine(window); }, QStringLiteral("4 of 5 bytes change")));
    EXPECT_EQ(window.pnlPreview->edAfter->toPlainText(), QStringLiteral("XXXX\n"));
    // Where the window has room, the two sides of a hex row stand side by side.
    window.resize(1800, window.height());
    window.pnlPreview->tabPreview->setCurrentIndex(1);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return window.pnlPreview->edHex->toPlainText().contains(
            QStringLiteral("78 78 78 78 0A           xxxx.     58*58*58*58*0A "));
    })) << window.pnlPreview->edHex->toPlainText().toStdString();
    SaveScreenshot(&window, QStringLiteral("preview-hex"));

    // F3 again hides it, and the window gives the room back.
    const int wide = window.width();
    QTest::keyClick(&window, Qt::Key_F3);
    EXPECT_FALSE(window.pnlPreview->isVisible());
    EXPECT_LT(window.width(), wide);
}

// On a screen too narrow for the layout and the pane side by side: the
// offscreen screen of 800 pixels, and ctest's window_preview_narrow_* on the
// screens of small laptops at the desktop's scales.
TEST_F(PreviewTest, OnANarrowScreenTheHexRowsShowWholeAndTheCountOnce) {
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    if (screenWidth < 600)
        GTEST_SKIP() << "a screen narrower than 600 pixels has no room for the pane";
    TfrmMain& window = StartWithTwoFiles();
    ShowWindow();
    PressPreviewKey(window);
    EXPECT_TRUE(
        QGuiApplication::primaryScreen()->availableGeometry().contains(window.frameGeometry()));
    ClickItem(window.LBFiles, 1);
    ClickItem(window.LBTables, 1);
    ASSERT_TRUE(Becomes([&] { return CountLine(window); }, QStringLiteral("4 of 5 bytes change")));
    QTest::mouseClick(window.pnlPreview->tabPreview->tabBar(), Qt::LeftButton, {},
                      window.pnlPreview->tabPreview->tabBar()->tabRect(1).center());
    ASSERT_TRUE(window.pnlPreview->edHex->isVisible());

    // The after side stands under the before side, and no row needs the
    // view scrolled across.
    QPlainTextEdit* hex = window.pnlPreview->edHex;
    EXPECT_THAT(hex->toPlainText().toStdString(),
                HasSubstr("00000000  78 78 78 78 0A           xxxx.   \n"
                          "          58*58*58*58*0A           XXXX.   \n"));
    EXPECT_EQ(hex->horizontalScrollBar()->maximum(), 0);
    EXPECT_FALSE(hex->horizontalScrollBar()->isVisible());
    EXPECT_LE(window.pnlPreview->geometry().right(), window.width());
    // The count stands once, over the views.
    EXPECT_THAT(hex->toPlainText().toStdString(), ::testing::Not(HasSubstr("change")));
    SaveScreenshot(&window, QStringLiteral("preview-narrow-hex"));
}

TEST_F(PreviewTest, ShowsEachSideThroughTheCharsetTypedIntoItsList) {
    TfrmMain& window = StartWithTwoFiles();
    WriteFile("a.txt", "A\xE9\n");
    PressPreviewKey(window);
    ClickItem(window.LBFiles, 0);
    ASSERT_TRUE(Becomes([&] { return CountLine(window); }, QStringLiteral("1 of 3 bytes change")));

    const auto type = [](QComboBox* charsets, const QString& charset) {
        charsets->setFocus();
        charsets->lineEdit()->selectAll();
        QTest::keyClicks(charsets, charset);
        QTest::keyClick(charsets, Qt::Key_Return);
    };
    type(window.pnlPreview->cbFromCharset, QStringLiteral("CP437"));
    type(window.pnlPreview->cbToCharset, QStringLiteral("CP850"));

    // 0xE9 is a capital theta in CP437, a capital U with an acute in CP850.
    EXPECT_TRUE(Becomes([&] { return window.pnlPreview->edBefore->toPlainText(); },
                        QStringLiteral("A\u0398\n")));
    EXPECT_TRUE(Becomes([&] { return window.pnlPreview->edAfter->toPlainText(); },
                        QStringLiteral("a\u00DA\n")));

    // The choice is kept for the next start, outside the settings file.
    window.BackgroundWork().waitForDone();
    m_Window.reset();
    TfrmMain& again = Start();
    EXPECT_TRUE(again.pnlPreview->isVisibleTo(&again));
    EXPECT_EQ(again.pnlPreview->FromCharset(), QStringLiteral("CP437"));
    EXPECT_EQ(again.pnlPreview->ToCharset(), QStringLiteral("CP850"));
    EXPECT_THAT(ReadBytes(ProgramDir() + "convertor-state.ini"), HasSubstr("CP437"));
    EXPECT_THAT(ReadBytes(ProgramDir() + "convertor.INI"), ::testing::Not(HasSubstr("CP437")));
}

TEST_F(PreviewTest, UntilACharsetIsChosenEachSideShowsInItsLikeliest) {
    WriteTable("koi8r-to-cp866.tbl", "KOI8-R to CP866\r\n97=97\r\n");
    // Russian in KOI8-R.
    const std::string file = WriteFile(
        "ru.txt", "\xFB\xC9\xD2\xCF\xCB\xC1\xD1 \xDC\xCC\xC5\xCB\xD4\xD2\xC9\xC6\xC9\xCB\xC1"
                  "\xC3\xC9\xD1 \xC0\xD6\xCE\xD9\xC8 \xC7\xD5\xC2\xC5\xD2\xCE\xC9\xCA \xC4"
                  "\xC1\xD3\xD4 \xCD\xCF\xDD\xCE\xD9\xCA \xD4\xCF\xCC\xDE\xCF\xCB \xD0\xCF"
                  "\xC4\xDF\xA3\xCD\xD5 \xD3\xC5\xCC\xD8\xD3\xCB\xCF\xC7\xCF \xC8\xCF\xDA"
                  "\xD1\xCA\xD3\xD4\xD7\xC1.\n");
    TfrmMain& window = StartWithFiles({file});
    PressPreviewKey(window);
    ClickItem(window.LBFiles, 0);
    const QList<QListWidgetItem*> tables =
        window.LBTables->findItems(QStringLiteral("koi8r"), Qt::MatchStartsWith);
    ASSERT_EQ(tables.size(), 1);
    ClickItem(window.LBTables, window.LBTables->row(tables.front()));

    ASSERT_TRUE(QTest::qWaitFor([&] {
        return window.pnlPreview->edBefore->toPlainText().startsWith(
            QString::fromUtf8("\u0428\u0438\u0440\u043E\u043A\u0430\u044F "));
    })) << window.pnlPreview->edBefore->toPlainText().toStdString();
    // Each list's first entry names the charset it shows the side in: the
    // after side in the charset that the table's name converts into.
    const TPreviewPane& pane = *window.pnlPreview;
    EXPECT_EQ(pane.LikeliestFrom(), QStringLiteral("KOI8-R"));
    EXPECT_EQ(pane.cbFromCharset->currentText(),
              QStringLiteral("Likeliest: ") + pane.LikeliestFrom());
    EXPECT_EQ(pane.LikeliestTo(), QStringLiteral("CP866"));
    EXPECT_EQ(pane.cbToCharset->currentText(), QStringLiteral("Likeliest: CP866"));
    EXPECT_TRUE(pane.FromCharset().isEmpty());
    SaveScreenshot(&window, QStringLiteral("preview-likeliest"));
}

TEST_F(PreviewTest, AFileThatVanishedSaysSoInThePane) {
    TfrmMain& window = StartWithTwoFiles();
    PressPreviewKey(window);
    ClickItem(window.LBFiles, 0);
    ASSERT_TRUE(Becomes([&] { return CountLine(window); }, QStringLiteral("2 of 4 bytes change")));
    std::remove(m_B.c_str());

    QTest::keyClick(window.LBFiles, Qt::Key_Down);

    ASSERT_TRUE(QTest::qWaitFor([&] {
        return CountLine(window).contains(QStringLiteral("cannot be read"));
    })) << CountLine(window).toStdString();
    EXPECT_THAT(CountLine(window).toStdString(), HasSubstr("b.txt"));
    EXPECT_THAT(CountLine(window).toStdString(), HasSubstr("No such file or directory"));
}

TEST_F(PreviewTest, AReadThatHangsNeverHoldsTheWindow) {
    TfrmMain& window = StartWithTwoFiles();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> reads{0};
    window.pnlPreview->reader = [&, released](const std::string& table, const std::string& file) {
        if (reads++ == 0)
            released.wait();
        return ReadPreview(table, file);
    };
    PressPreviewKey(window);
    ClickItem(window.LBFiles, 0);
    ASSERT_TRUE(Becomes([&] { return reads.load(); }, 1));

    // The window still answers keys and clicks while the read hangs.
    QTest::keyClick(window.LBFiles, Qt::Key_Down);
    EXPECT_EQ(window.LBFiles->currentRow(), 1);
    EXPECT_THAT(CountLine(window).toStdString(), HasSubstr("Reading"));
    EXPECT_THAT(CountLine(window).toStdString(), HasSubstr("b.txt"));
    QTest::keyClick(&window, Qt::Key_F3);
    EXPECT_FALSE(window.pnlPreview->isVisible());
    QTest::keyClick(&window, Qt::Key_F3);

    release.set_value();
    // The hung read's result is overtaken by the file now selected.
    ASSERT_TRUE(Becomes([&] { return CountLine(window); }, QStringLiteral("0 of 5 bytes change")));
}

TEST_F(PreviewTest, OutputFolderTakesTheCopiesAndTheLogNamesThem) {
    TfrmMain& window = StartWithTwoFiles();
    const std::string folder = ProgramDir() + "out/deeper";
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TOutputFolderDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        answered = true;
        QTest::mouseClick(dialog->rbFolder, Qt::LeftButton);
        QTest::keyClicks(dialog->edOutputFolder, QString::fromStdString(folder));
        QTest::keyClick(dialog->edOutputFolder, Qt::Key_Return);
    });
    Click(window.btnOutputFolder);
    ASSERT_TRUE(answered);
    EXPECT_EQ(window.OutputFolderChoice().toStdString(), folder);

    Click(window.btnConvert);

    EXPECT_EQ(ReadBytes(folder + "/C1_a.txt"), "aax\n");
    EXPECT_EQ(ReadBytes(folder + "/C1_b.txt"), "xxxx\n");
    EXPECT_FALSE(Exists(ProgramDir() + "C1_a.txt"));
    EXPECT_THAT(LogText(), HasSubstr("     to " + folder + "/C1_a.txt\r\n"));
    // The tooltip says which copy is the same as its input; the log keeps "Done".
    EXPECT_THAT(window.LBFiles->item(1)->toolTip().toStdString(),
                HasSubstr("Done (no byte changed): written to " + folder + "/C1_b.txt"));
    EXPECT_THAT(window.LBFiles->item(0)->toolTip().toStdString(), HasSubstr("Done: written"));
    EXPECT_EQ(Occurrences(LogText(), "Done (no byte changed)"), 0);
}

TEST_F(PreviewTest, UndoMovesTheRunsUnchangedCopiesToTheTrashAndLeavesAChangedOne) {
    // The user's Trash lies in the data folder, which a desktop has made.
    MakeDir(ProgramDir() + "data");
    const QString dataHome = QString::fromStdString(ProgramDir() + "data");
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    TfrmMain& window = StartWithTwoFiles();
    Click(window.btnConvert);
    ASSERT_TRUE(Exists(ProgramDir() + "C1_a.txt"));
    ASSERT_TRUE(window.btnUndoRun->isEnabled());
    window.BackgroundWork().waitForDone();
    QApplication::processEvents();
    WriteFile("C1_b.txt", "changed by the user\n");
    const std::string log = LogText();

    window.LBFiles->setFocus();
    QTest::keyClick(window.LBFiles, Qt::Key_Z, Qt::ControlModifier);

    ASSERT_TRUE(Becomes([&] { return m_ErrorBox.shown.size(); }, std::size_t{1}));
    EXPECT_FALSE(Exists(ProgramDir() + "C1_a.txt"));
    EXPECT_EQ(ReadBytes(ProgramDir() + "C1_b.txt"), "changed by the user\n");
    EXPECT_THAT(m_ErrorBox.shown[0].message, HasSubstr("C1_b.txt (changed since the run)"));
    EXPECT_THAT(m_ErrorBox.shown[0].message, ::testing::Not(HasSubstr("C1_a.txt")));
    // The moved copy's file is unmarked; the one left keeps its mark.
    EXPECT_TRUE(window.LBFiles->item(0)->icon().isNull());
    EXPECT_FALSE(window.LBFiles->item(1)->icon().isNull());
    EXPECT_FALSE(window.btnUndoRun->isEnabled());
    EXPECT_EQ(LogText(), log);
    // In the Trash where a file manager restores it from, with its origin.
    const QStringList trashed = QDir(dataHome + "/Trash/files").entryList(QDir::Files);
    EXPECT_TRUE(trashed.contains(QStringLiteral("C1_a.txt"))) << trashed.join(',').toStdString();
    if (oldDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldDataHome);
}
