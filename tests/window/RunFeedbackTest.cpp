// A batch run as the user follows it: where the keyboard focus is, Stop and
// Exit heard between small files, the answer to Stop, the bar of the whole
// run, the summary, and a long path in the first status line.
#include "WindowFixture.h"

#include "Files.h"

#include "window/BatchBarText.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

using RunFeedbackTest = WindowTest;

TEST_F(RunFeedbackTest, TheFocusIsOnStopDuringARunSoTypingEditsNothing) {
    TfrmMain& window = StartWithFiles(WriteLongFiles(2));
    const QString description = window.Memo1->toPlainText();

    QWidget* focusDuringRun = nullptr;
    QTimer::singleShot(0, &window, [&] {
        focusDuringRun = QApplication::focusWidget();
        // Whatever has the focus gets the keys, and the access keys of the
        // buttons that a run disables.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("typed"));
        for (Qt::Key key : {Qt::Key_A, Qt::Key_R, Qt::Key_C, Qt::Key_B})
            QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        Click(window.btnStop);
    });
    Click(window.btnConvert);

    EXPECT_EQ(focusDuringRun, window.btnStop);
    EXPECT_EQ(window.Memo1->toPlainText(), description);
    EXPECT_EQ(window.FileCount(), 2);
    EXPECT_EQ(QApplication::focusWidget(), window.LBFiles) << "after a stop, not on Exit";
    EXPECT_TRUE(m_ErrorBox.shown.empty());
}

namespace {

struct TStopWay {
    const char* name;
    std::function<void(TfrmMain&)> ask;
    bool closes;
};

const TStopWay kStopWays[] = {
    {"Stop", [](TfrmMain& window) { QTest::mouseClick(window.btnStop, Qt::LeftButton); }, false},
    {"Exit", [](TfrmMain& window) { QTest::mouseClick(window.btnExit, Qt::LeftButton); }, true},
};

void PrintTo(const TStopWay& way, std::ostream* out) {
    *out << way.name;
}

} // namespace

class SmallFilesTest : public WindowTest, public testing::WithParamInterface<TStopWay> {};

TEST_P(SmallFilesTest, ARunOfSmallFilesHearsTheUserBetweenFiles) {
    // Files under 32 bytes give the conversion no point at which to handle
    // events; the run handles them between files.
    std::vector<std::string> files;
    for (int i = 0; i < 300; ++i)
        files.push_back(WriteFile("s" + std::to_string(1000 + i) + ".txt", "AAA"));
    TfrmMain& window = StartWithFiles(files);

    int repaintsDuringRun = 0;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] { ++repaintsDuringRun; });
    sampler.start(0);
    QTimer::singleShot(0, &window, [&] { GetParam().ask(window); });
    Click(window.btnConvert);
    sampler.stop();

    EXPECT_GT(repaintsDuringRun, 0);
    EXPECT_TRUE(m_ErrorBox.shown.empty());
    EXPECT_EQ(ReadBytes(m_Dir / "C1_s1000.txt"), "aaa");
    EXPECT_FALSE(Exists(m_Dir / "C1_s1299.txt"));
    std::string log = LogText();
    int converted = Occurrences(log, "\r\nDone\r\n");
    EXPECT_EQ(converted + Occurrences(log, "\r\naborted by user\r\n"), 300);
    EXPECT_LT(converted, 300);
    EXPECT_EQ(window.isVisible(), !GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(Window, SmallFilesTest, testing::ValuesIn(kStopWays),
                         [](const testing::TestParamInfo<TStopWay>& param) {
                             return param.param.name;
                         });

TEST_F(RunFeedbackTest, StopAnswersAtOnceAndTheRunEndsWithItsSummary) {
    std::vector<std::string> files = WriteLongFiles(3);
    TfrmMain& window = StartWithFiles(files);

    bool stopEnabledAfterClick = false;
    QString stopToolTipAfterClick;
    QString status1AfterClick;
    QWidget* focusAfterClick = nullptr;
    QTimer::singleShot(0, &window, [&] {
        Click(window.btnStop);
        stopEnabledAfterClick = window.btnStop->isEnabled();
        stopToolTipAfterClick = window.btnStop->toolTip();
        status1AfterClick = FullText(window.lblRes1);
        focusAfterClick = QApplication::focusWidget();
    });
    Click(window.btnConvert);

    // Stop stays usable, with the focus, to abandon the file if it takes
    // too long.
    EXPECT_TRUE(stopEnabledAfterClick);
    EXPECT_EQ(stopToolTipAfterClick,
              QStringLiteral("Press again to abandon the file being converted"));
    EXPECT_TRUE(window.btnStop->toolTip().isEmpty()) << "after the run";
    EXPECT_EQ(status1AfterClick,
              QString::fromStdString("Finishing " + files[0] + ", then stopping"));
    EXPECT_EQ(focusAfterClick, window.btnStop);
    EXPECT_TRUE(m_ErrorBox.asked.empty());
    EXPECT_FALSE(window.btnStop->isEnabled()) << "after the run";
    EXPECT_EQ(window.lblRes1->text(), QStringLiteral("Done"));
    EXPECT_EQ(FullText(window.lblRes2),
              QString::fromStdString("1 done, 0 failed, 2 aborted; session log " +
                                     window.SessionLog().LogFileName()));
}

TEST_F(RunFeedbackTest, ARunOfOneFileEndsWithAnEmptySecondLine) {
    TfrmMain& window = StartWithFiles({WriteFile("a.txt", "A")});
    Click(window.btnConvert);
    EXPECT_EQ(window.lblRes1->text(), QStringLiteral("Done"));
    EXPECT_TRUE(window.lblRes2->text().isEmpty());
    EXPECT_TRUE(window.lblRes2->isVisible());
}

TEST_F(RunFeedbackTest, TheBarOfTheWholeRunGrowsDuringTheRunOnly) {
    TfrmMain& window = StartWithFiles(WriteLongFiles(2));
    EXPECT_FALSE(window.pbBatch->isVisible());

    std::vector<int> values;
    bool alwaysVisible = true;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        values.push_back(window.pbBatch->value());
        alwaysVisible = alwaysVisible && window.pbBatch->isVisible();
    });
    sampler.start(0);
    Click(window.btnConvert);
    sampler.stop();

    EXPECT_FALSE(window.pbBatch->isVisible());
    EXPECT_TRUE(alwaysVisible);
    ASSERT_FALSE(values.empty());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_GE(values.back(), window.pbBatch->maximum() / 2) << "the second file was reached";
    EXPECT_LE(values.back(), window.pbBatch->maximum());
    // Under the status lines, left of Exit, inside the window.
    const QRect bar = window.pbBatch->geometry();
    EXPECT_GT(bar.top(), window.lblRes2->geometry().bottom());
    EXPECT_LT(bar.right(), window.btnExit->geometry().left());
    EXPECT_GT(bar.left(), window.LBTables->geometry().right());
    EXPECT_LT(bar.bottom(), window.Panel2->geometry().top());
}

TEST_F(RunFeedbackTest, TheBarShowsItsPercentageAndThenTheTimeLeft) {
    // The run's clock moves a tenth of a second at each look: the run goes
    // on long enough for an estimate.
    std::int64_t now = 0;
    m_PacerClock = [&now] { return now += 100'000'000; };
    TfrmMain& window = StartWithFiles(WriteLongFiles(3));
    std::vector<QString> texts;
    QObject::connect(window.pbBatch, &QProgressBar::valueChanged,
                     [&] { texts.push_back(window.pbBatch->text()); });
    Click(window.btnConvert);

    ASSERT_FALSE(texts.empty());
    EXPECT_TRUE(window.pbBatch->isTextVisible());
    const QRegularExpression form(
        QStringLiteral("^\\d{1,3}%(, about \\d+ (s|min|h \\d+ min) left)?$"));
    bool estimated = false;
    for (const QString& text : texts) {
        EXPECT_TRUE(form.match(text).hasMatch()) << text.toStdString();
        estimated = estimated || text.contains(QStringLiteral(" left"));
    }
    EXPECT_TRUE(estimated);
    EXPECT_EQ(texts.back(), QStringLiteral("100%"));
}

TEST_F(RunFeedbackTest, TheSessionLogsNameInTheSummaryOpensTheLog) {
    TfrmMain& window = StartWithFiles({WriteFile("a.txt", "A"), WriteFile("b.txt", "B")});
    Click(window.btnConvert);
    const QString shown = ShownText(window.lblRes2);
    const QString head = QStringLiteral("2 done, 0 failed, 0 aborted; session log ");
    ASSERT_TRUE(shown.startsWith(head)) << shown.toStdString();

    // A click on the head of the line opens nothing; one on the log's name
    // opens the log.
    const int y = window.lblRes2->height() / 2;
    const QFontMetrics metrics = window.lblRes2->fontMetrics();
    QTest::mouseClick(window.lblRes2, Qt::LeftButton, {},
                      QPoint(metrics.horizontalAdvance(head) / 2, y));
    EXPECT_TRUE(m_FileViewer.shown.empty());
    const QPoint onName(
        metrics.horizontalAdvance(head) + metrics.horizontalAdvance(shown.mid(head.size())) / 2, y);
    QTest::mouseClick(window.lblRes2, Qt::LeftButton, {}, onName);
    EXPECT_EQ(m_FileViewer.shown, std::vector<std::string>{window.SessionLog().LogFileName()});
    EXPECT_TRUE(m_ErrorBox.shown.empty());

    // Without a program to show it, the error box says so.
    m_FileViewer.result = false;
    QTest::mouseClick(window.lblRes2, Qt::LeftButton, {}, onName);
    ASSERT_EQ(m_ErrorBox.shown.size(), 1u);
    EXPECT_EQ(m_ErrorBox.shown[0].message, "No program could be started to show the session log " +
                                               window.SessionLog().LogFileName() + ".");
}

TEST_F(RunFeedbackTest, TabReachesTheSessionLogsNameAndEnterOpensTheLog) {
    TfrmMain& window = StartWithFiles({WriteFile("a.txt", "A"), WriteFile("b.txt", "B")});
    Click(window.btnConvert);
    // The status line is a stop of Tab after the run's buttons; inside it,
    // Tab goes to the link, and Enter opens the log.
    window.btnClear->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 4 && QApplication::focusWidget() != window.lblRes2; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.lblRes2);
    QTest::keyClick(window.lblRes2, Qt::Key_Tab);
    QTest::keyClick(window.lblRes2, Qt::Key_Return);
    EXPECT_EQ(m_FileViewer.shown, std::vector<std::string>{window.SessionLog().LogFileName()});
}

TEST_F(RunFeedbackTest, SpaceOnStopAndSpaceAgainLeaveTheProgramOpen) {
    TfrmMain& window = StartWithFiles(WriteLongFiles(3));
    QWidget* focusAfterStop = nullptr;
    QTimer::singleShot(0, &window, [&] {
        // The user stops with Space on Stop, then presses Space once more.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        focusAfterStop = QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
    Click(window.btnConvert);
    // And once more after the run's end.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QApplication::processEvents();

    EXPECT_NE(focusAfterStop, window.btnExit);
    // The second Space asked whether to abandon the file, and the default
    // answer let it finish.
    EXPECT_EQ(m_ErrorBox.asked.size(), 1u);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window.LBFiles);
    EXPECT_EQ(window.FileCount(), 3);
    EXPECT_EQ(Occurrences(LogText(), "\r\naborted by user\r\n"), 2);
}

TEST_F(RunFeedbackTest, ALongPathInTheFirstStatusLineIsCutInTheMiddleToTheWindow) {
    const std::string folder = std::string(200, 'd') + "/";
    MakeDir(m_Dir / folder);
    const std::string input =
        WriteFile(folder + "the-file-name.bin", std::string(kLongFileSize, 'A'));
    TfrmMain& window = StartWithFiles({input});

    QString shown;
    QString whole;
    QTimer::singleShot(0, &window, [&] {
        shown = window.lblRes1->text();
        whole = FullText(window.lblRes1);
    });
    Click(window.btnConvert);

    EXPECT_EQ(whole, QString::fromStdString("Converting " + input));
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Converting ")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("the-file-name.bin")));
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(window.lblRes1->x() + window.lblRes1->fontMetrics().horizontalAdvance(shown),
              window.width());
}
