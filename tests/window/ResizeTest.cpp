// The window made larger or smaller: the lists and the description grow, the
// controls keep clear of each other and inside the window, the summary keeps
// its counts; on a screen smaller than the layout every control stays within
// reach. The small-screen tests run with QT_SCALE_FACTOR=2 (see CMakeLists).
#include "Becomes.h"
#include "WindowFixture.h"

#include "window/Layout.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <ostream>

namespace {

using ResizeTest = WindowTest;

// The layout's size at the window's font.
QSize LayoutSize(const TfrmMain& window) {
    // The scale comes from the height of the font in use, so the expected size follows the
    // platform's font and no pixel numbers are fixed in the tests.
    return TLayoutScale(QFontMetrics(window.font()).height())(kLayoutClientSize);
}

// Resizes the shown window and lets it settle.
void ResizeTo(TfrmMain& window, const QSize& size) {
    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void; when
    // it fails, the calling test still goes on to its own checks.
    window.resize(size);
    ASSERT_TRUE(Becomes([&] { return window.size(); }, size));
    // Events still queued after the size is reached, such as layout requests, are handled here,
    // before a caller reads any geometry.
    QApplication::processEvents();
}

// Every control of the window, with its name.
std::vector<std::pair<const char*, QWidget*>> Controls(TfrmMain& window) {
    // The tests of overlap and of staying inside see only what is listed here, so a new control
    // has to be added by hand. The name serves the failure message.
    return {{"btnExit", window.btnExit},   {"btnConvert", window.btnConvert},
            {"LBTables", window.LBTables}, {"LBFiles", window.LBFiles},
            {"btnAdd", window.btnAdd},     {"btnRemove", window.btnRemove},
            {"btnClear", window.btnClear}, {"Memo1", window.Memo1},
            {"btnStop", window.btnStop},   {"Label1", window.Label1},
            {"Label2", window.Label2},     {"lblRes1", window.lblRes1},
            {"lblRes2", window.lblRes2},   {"pbBatch", window.pbBatch}};
}

// One case of growth. The name becomes the end of the test's name, so it must be unique and made
// of letters and digits.
struct TGrowth {
    const char* name;
    QSize extra;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TGrowth; without it a failing case would be printed as raw bytes.
void PrintTo(const TGrowth& growth, std::ostream* out) {
    *out << growth.name;
}

class GrowTest : public WindowTest, public testing::WithParamInterface<TGrowth> {};

} // namespace

TEST_F(ResizeTest, TheLayoutIsTheStartingSizeAndTheSmallestWhereTheScreenHoldsIt) {
    TfrmMain& window = Start();
    ShowWindow();
    const QSize layout = LayoutSize(window);
    // expandedTo takes the larger width and the larger height, so the result equals the screen
    // only if the layout is no larger either way. A layout of 700x650 on a screen of 800x600 gives
    // 800x650, and the test stops here.
    ASSERT_TRUE(window.screen()->availableGeometry().size().expandedTo(layout) ==
                window.screen()->availableGeometry().size())
        << "this test needs a screen larger than the layout";
    EXPECT_EQ(window.size(), layout);
    EXPECT_EQ(window.minimumSize(), layout);
    // frameGeometry counts the title bar and borders where the platform draws them, which size()
    // leaves out.
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
}

TEST_P(GrowTest, TheListsAndTheDescriptionGrowAndEveryControlStaysClearInside) {
    TfrmMain& window = StartWithFiles({WriteFile("a.txt", "A")});
    // Everything shown that a run shows.
    window.lblRes1->show();
    window.lblRes2->show();
    // Called directly, without a run, to fill the first status line. A name of 300 characters
    // makes it long enough to need cutting.
    window.FileStarted(TRunFile{0, std::string(300, 'x'), 0});
    window.pbBatch->show();
    const QSize layout = LayoutSize(window);
    // These rectangles are the base of the sums below, so they have to be read before the resize.
    const QRect files = window.LBFiles->geometry();
    const QRect tables = window.LBTables->geometry();
    const QRect memo = window.Memo1->geometry();
    // QRect::right() and bottom() give the last pixel inside, one less than left + width or top +
    // height. The same formula is used after the resize, so that pixel cancels out.
    const QSize exitToCorner =
        layout - QSize(window.btnExit->geometry().right(), window.btnExit->geometry().bottom());

    const QSize extra = GetParam().extra;
    ResizeTo(window, layout + extra);

    EXPECT_EQ(window.LBFiles->width(), files.width() + extra.width());
    // The two lists share the extra height, and the tables take the odd pixel: of 203, the files
    // get 101 and the tables 102.
    EXPECT_EQ(window.LBFiles->height(), files.height() + extra.height() / 2);
    // A quarter of the extra width, rounded down, goes to the tables and the rest to the
    // description: of 301, 75 and 226; of 1, 0 and 1.
    EXPECT_EQ(window.LBTables->width(), tables.width() + extra.width() / 4);
    EXPECT_EQ(window.LBTables->height(), tables.height() + extra.height() - extra.height() / 2);
    EXPECT_EQ(window.Memo1->width(), memo.width() + extra.width() - extra.width() / 4);
    EXPECT_GE(window.Memo1->height(), memo.height());
    EXPECT_EQ(window.size() -
                  QSize(window.btnExit->geometry().right(), window.btnExit->geometry().bottom()),
              exitToCorner);
    const QRect client = window.rect();
    const auto controls = Controls(window);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // geometry() is relative to a control's parent, so mapTo brings all of them into the
        // window's coordinates before they are compared.
        const QRect one(controls[i].second->mapTo(&window, QPoint(0, 0)),
                        controls[i].second->size());
        EXPECT_TRUE(client.contains(one)) << controls[i].first;
        // Starting at i + 1 takes each pair once and never compares a control with itself: 14
        // controls give 91 pairs.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QRect other(controls[j].second->mapTo(&window, QPoint(0, 0)),
                              controls[j].second->size());
            // Rectangles that merely touch share no pixel and do not intersect, so neighbours
            // without a gap pass.
            EXPECT_FALSE(one.intersects(other)) << controls[i].first << " " << controls[j].first;
        }
    }
    // The first status line is cut again to the new width.
    EXPECT_LE(window.lblRes1->geometry().right(), client.right());
    EXPECT_GT(window.lblRes1->width(), client.width() / 2);
}

// The extras other than 0 are odd and leave 1 when divided by 4, so the rounding of both shares is
// exercised. The case of no growth checks the starting layout itself.
INSTANTIATE_TEST_SUITE_P(Window, GrowTest,
                         testing::Values(TGrowth{"AsLaidOut", {0, 0}},
                                         TGrowth{"ByOnePixel", {1, 1}}, TGrowth{"Wider", {301, 0}},
                                         TGrowth{"Taller", {0, 203}}, TGrowth{"Both", {517, 211}}),
                         [](const testing::TestParamInfo<TGrowth>& param) {
                             return param.param.name;
                         });

TEST_F(ResizeTest, AfterAResizeTheSummaryIsCutAgainKeepingItsCounts) {
    // A session log deep in folders, so that the summary must be cut.
    // Built a piece at a time: gcc 12 takes the concatenation of the
    // temporaries for an overflow (-Warray-bounds) once the window tests'
    // headers are precompiled.
    std::string deep(120, 'l');
    // Two folder names of 120 characters make the path long while each stays below the usual limit
    // of 255 for a single name.
    deep += '/';
    deep.append(120, 'm');
    deep += '/';
    const std::string logs = m_Dir / deep;
    // Start-up reads this file, so it is written first. The stream is a temporary and closes at
    // the end of the statement, which puts the text on disk before the window is made.
    std::ofstream(m_Dir / "convertor.INI")
        << "TablesDirectory=" << TablesDir() << "\r\nWorkingDirectory=" << ProgramDir()
        << "\r\nLogsDirectory=" << logs << "\r\n";
    TfrmMain& window = StartWithFiles(WriteLongFiles(3));
    // Queued before the run begins, the click on Stop is delivered when the run first handles
    // events, during the first file. That file is finished and the other two are aborted, hence
    // the counts below.
    QTimer::singleShot(0, &window, [&] { Click(window.btnStop); });
    Click(window.btnConvert);

    const QString head = QStringLiteral("1 done, 0 failed, 2 aborted; session log ");
    const QString logName = QString::fromStdString(window.SessionLog().LogFileName());
    const QString atStart = ShownText(window.lblRes2);
    ASSERT_TRUE(atStart.startsWith(head)) << atStart.toStdString();
    ASSERT_TRUE(atStart.contains(QChar(0x2026))) << "the log's name is cut";
    // The part after the last slash; with no slash, lastIndexOf gives -1 and the whole name is
    // taken.
    const QString logFile = logName.mid(logName.lastIndexOf(QLatin1Char('/')) + 1);
    EXPECT_TRUE(atStart.endsWith(logFile)) << atStart.toStdString();

    // Both sizes are worked out before the first pass, so the second is the starting size and not
    // the enlarged one. The loop thus ends at the width where atStart was read.
    for (QSize size : {window.size() + QSize(157, 40), window.size()}) {
        ResizeTo(window, size);
        const QString shown = ShownText(window.lblRes2);
        EXPECT_TRUE(shown.startsWith(head)) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(logFile)) << shown.toStdString();
        EXPECT_LE(window.lblRes2->geometry().right(), window.width());
    }
    EXPECT_EQ(ShownText(window.lblRes2), atStart) << "the same width gives the same text";
    // Cutting changes only what is shown; the whole text has to survive both resizes.
    EXPECT_EQ(FullText(window.lblRes2), head + logName);
}

namespace {

// On a screen smaller than the layout: these run where QT_SCALE_FACTOR=2
// halves the offscreen screen (ctest's window_small_screen).
class SmallScreen : public WindowTest {
protected:
    void SetUp() override {
        QScreen* screen = QGuiApplication::primaryScreen();
        // No window exists yet, so the application's font stands in for the window's.
        const QSize needed =
            TLayoutScale(QFontMetrics(QApplication::font()).height())(kLayoutClientSize);
        // Skipped only if the screen holds the layout both ways; a screen too small in just one
        // direction still runs the tests.
        if (screen->availableGeometry().width() >= needed.width() &&
            screen->availableGeometry().height() >= needed.height())
            GTEST_SKIP() << "the screen holds the layout; run with QT_SCALE_FACTOR=2";
    }
};

} // namespace

TEST_F(SmallScreen, TheWindowOpensOnTheScreenAndTabBringsEveryControlIntoView) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    const QRect available = window.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window.frameGeometry()))
        << window.frameGeometry().x() << "," << window.frameGeometry().y();
    EXPECT_LE(window.width(), available.width());
    EXPECT_LE(window.height(), available.height());

    // Every control that takes the focus is brought into view by Tab, the
    // focus at start included; of a list larger than the window, the part
    // that holds the focus shows.
    std::vector<QWidget*> reached;
    // The focus is checked before Tab is pressed, so the first pass sees the starting focus.
    // Twelve passes leave room for stops besides the six looked for below; a control reached twice
    // does no harm.
    for (int i = 0; i < 12; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const QRect shown(focus->mapTo(&window, QPoint(0, 0)), focus->size());
        // A control larger than the window can never lie wholly inside it, so for that one an
        // overlap is enough.
        const bool fits = shown.width() <= window.width() && shown.height() <= window.height();
        EXPECT_TRUE(fits ? window.rect().contains(shown) : window.rect().intersects(shown))
            << focus->objectName().toStdString();
        reached.push_back(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // The casts give the list one element type, which the loop needs to deduce it from pointers to
    // different classes.
    for (QWidget* control :
         {static_cast<QWidget*>(window.btnExit), static_cast<QWidget*>(window.LBTables),
          static_cast<QWidget*>(window.LBFiles), static_cast<QWidget*>(window.btnAdd),
          static_cast<QWidget*>(window.btnRemove), static_cast<QWidget*>(window.btnClear)})
        EXPECT_NE(std::find(reached.begin(), reached.end(), control), reached.end())
            << control->objectName().toStdString();
}

TEST_F(SmallScreen, TheStatusLinesAndExitCanBeScrolledTo) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    auto* scroller = window.findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    QScrollBar* down = scroller->verticalScrollBar();
    EXPECT_TRUE(down->isVisible());
    QTest::mouseClick(down, Qt::LeftButton, {}, QPoint(down->width() / 2, down->height() - 4));
    // Wherever the click left the bar, both bars are now set to their ends, so the rest does not
    // depend on how a style answers the click.
    down->setValue(down->maximum());
    scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
    // Read after the scrolling, because mapTo includes the scrolled offset.
    const QRect exit(window.btnExit->mapTo(&window, QPoint(0, 0)), window.btnExit->size());
    EXPECT_TRUE(window.rect().contains(exit));
    QTest::mouseClick(window.btnExit, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible()) << "Exit reached by scrolling closes the window";
}
