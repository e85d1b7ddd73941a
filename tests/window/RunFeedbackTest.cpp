// A batch run as the user follows it: where the keyboard focus is, Stop and
// Exit heard between small files, the answer to Stop, the bar of the whole
// run, the summary, and a long path in the first status line.
#include "WindowFixture.h"

#include "Files.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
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
    EXPECT_EQ(QApplication::focusWidget(), window.btnExit);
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

    bool stopEnabledAfterClick = true;
    QString status1AfterClick;
    QWidget* focusAfterClick = nullptr;
    QTimer::singleShot(0, &window, [&] {
        Click(window.btnStop);
        stopEnabledAfterClick = window.btnStop->isEnabled();
        status1AfterClick = FullText(window.lblRes1);
        focusAfterClick = QApplication::focusWidget();
    });
    Click(window.btnConvert);

    EXPECT_FALSE(stopEnabledAfterClick);
    EXPECT_EQ(status1AfterClick,
              QString::fromStdString("Finishing " + files[0] + ", then stopping"));
    EXPECT_EQ(focusAfterClick, window.btnExit);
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
    EXPECT_GE(values.back(), kBatchBarSteps / 2) << "the second file was reached";
    EXPECT_LE(values.back(), kBatchBarSteps);
    // In the strip at the bottom edge that the layout keeps empty.
    EXPECT_TRUE(window.Panel2->geometry().contains(window.pbBatch->geometry()));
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
