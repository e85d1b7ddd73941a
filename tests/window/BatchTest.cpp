// A batch run through the window: the window as the run's host, a real
// click on Stop during a long file, and the host's pacing of its work.
#include "WindowFixture.h"

#include "Files.h"

#include "window/ListBoxes.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using WindowBatch = WindowTest;

TEST_F(WindowBatch, RunConvertsEveryFileAndLeavesTheWindowReadyForTheNext) {
    std::string first = WriteFile("1.txt", std::string(100, 'A'));
    std::string second = WriteFile("2.txt", "xAyA");
    TfrmMain& window = StartWithFiles({first, second});
    Click(window.btnConvert);

    EXPECT_TRUE(m_ErrorBox.shown.empty());
    EXPECT_EQ(ReadBytes(m_Dir / "C1_1.txt"), std::string(100, 'a'));
    EXPECT_EQ(ReadBytes(m_Dir / "C1_2.txt"), "xaya");
    EXPECT_EQ(window.lblRes1->text(), QStringLiteral("Done"));
    // A run of more than one file is summed up in the second status line.
    EXPECT_EQ(FullText(window.lblRes2),
              QString::fromStdString("2 done, 0 failed, 0 aborted; session log " +
                                     window.SessionLog().LogFileName()));
    EXPECT_TRUE(window.lblRes1->isVisible());
    EXPECT_TRUE(window.lblRes2->isVisible());
    EXPECT_EQ(window.LBFiles->currentRow(), 1);
    EXPECT_TRUE(window.LBTables->isEnabled());
    EXPECT_TRUE(window.LBFiles->isEnabled());
    EXPECT_FALSE(window.btnConvert->isEnabled());
    EXPECT_FALSE(window.btnStop->isEnabled());
    for (QPushButton* button : {window.btnAdd, window.btnRemove, window.btnClear})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), window.btnExit);
    EXPECT_EQ(Occurrences(LogText(), "Converting "), 2);
    EXPECT_EQ(Occurrences(LogText(), "\r\nDone\r\n\r\n"), 2);

    // Choosing the table again enables the next run.
    ClickItem(window.LBTables, 0);
    EXPECT_TRUE(window.btnConvert->isEnabled());
}

TEST_F(WindowBatch, RunBatchSaysWhyItIsDisabledAndTheLastRunsStatusGoesWithAChange) {
    WriteTable("lower.tbl", "Upper A to lower\r\n65=97\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    EXPECT_EQ(window.btnConvert->toolTip(),
              QStringLiteral("Put files on the list to run the batch"));
    AddListedFile();
    EXPECT_EQ(window.btnConvert->toolTip(), QStringLiteral("Choose a table to run the batch"));
    ClickItem(window.LBTables, 0);
    ASSERT_TRUE(window.btnConvert->isEnabled());
    EXPECT_EQ(window.btnConvert->toolTip(), QString());

    Click(window.btnConvert);
    EXPECT_EQ(window.lblRes1->text(), QStringLiteral("Done"));
    EXPECT_FALSE(window.btnConvert->isEnabled());
    EXPECT_EQ(window.btnConvert->toolTip(), QStringLiteral("Choose a table to run again"));

    // Choosing the table again: "Done" spoke of the last run, not of this.
    ClickItem(window.LBTables, 0);
    EXPECT_FALSE(window.lblRes1->isVisible());
    EXPECT_EQ(window.btnConvert->toolTip(), QString());

    // The same when the list changes after a run.
    Click(window.btnConvert);
    ASSERT_TRUE(window.lblRes1->isVisible());
    ClickItem(window.LBFiles, 0);
    QTest::keyClick(window.LBFiles, Qt::Key_Delete);
    EXPECT_EQ(window.FileCount(), 0);
    EXPECT_FALSE(window.lblRes1->isVisible());
    EXPECT_EQ(FullText(window.lblRes1), QString());
    EXPECT_EQ(window.btnConvert->toolTip(),
              QStringLiteral("Put files on the list to run the batch"));
}

TEST_F(WindowBatch, TheSummaryGoesWhenAFileJoinsTheListAfterTheRun) {
    TfrmMain& window = StartWithFiles({WriteFile("1.txt", "A"), WriteFile("2.txt", "A")});
    Click(window.btnConvert);
    ASSERT_TRUE(window.lblRes2->isVisible());
    AddListedFile();
    EXPECT_FALSE(window.lblRes1->isVisible());
    EXPECT_FALSE(window.lblRes2->isVisible());
    EXPECT_EQ(FullText(window.lblRes2), QString());
}

TEST_F(WindowBatch, StopClickedDuringALongFileFinishesItAndAbortsTheRest) {
    const std::size_t size = kLongFileSize;
    TfrmMain& window = StartWithFiles(WriteLongFiles(3));

    // The click waits in the event queue until the conversion lets events run.
    QTimer::singleShot(0, &window, [&] { Click(window.btnStop); });
    std::vector<QString> progress;
    bool listButtonsUsable = false;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        progress.push_back(window.lblRes2->text());
        listButtonsUsable = listButtonsUsable || window.btnAdd->isEnabled();
    });
    sampler.start(0);
    Click(window.btnConvert);
    sampler.stop();

    EXPECT_TRUE(m_ErrorBox.shown.empty());
    EXPECT_EQ(ReadBytes(m_Dir / "C1_1.bin"), std::string(size, 'a'));
    EXPECT_FALSE(Exists(m_Dir / "C1_2.bin"));
    EXPECT_FALSE(Exists(m_Dir / "C1_3.bin"));
    std::string log = LogText();
    EXPECT_EQ(Occurrences(log, "Converting "), 1);
    EXPECT_EQ(Occurrences(log, "\r\nDone\r\n\r\n"), 1);
    EXPECT_EQ(Occurrences(log, "Conversion of "), 2);
    EXPECT_EQ(Occurrences(log, "\r\naborted by user\r\n\r\n"), 2);
    EXPECT_EQ(window.lblRes1->text(), QStringLiteral("Done"));
    EXPECT_EQ(window.LBFiles->currentRow(), 0);
    EXPECT_FALSE(window.btnStop->isEnabled());
    EXPECT_TRUE(window.btnAdd->isEnabled());
    EXPECT_TRUE(window.BatchRun().KeepRunning());

    // While it ran, the status line only ever showed counts the conversion
    // reported, and the list could not be changed.
    EXPECT_FALSE(listButtonsUsable);
    ASSERT_FALSE(progress.empty());
    QRegularExpression pattern(QStringLiteral("^(\\d+) of (\\d+) processed\\.$"));
    for (const QString& text : progress) {
        // Between files the line is empty until the next file starts.
        if (text == QStringLiteral("0 bytes processed") || text.isEmpty())
            continue;
        QRegularExpressionMatch match = pattern.match(text);
        ASSERT_TRUE(match.hasMatch()) << text.toStdString();
        long long count = match.captured(1).toLongLong();
        EXPECT_EQ(count % 32, 0) << text.toStdString();
        EXPECT_LE(count, static_cast<long long>(size));
        EXPECT_EQ(match.captured(2).toLongLong(), static_cast<long long>(size));
    }
}

TEST_F(WindowBatch, EventsPassedOverLateInAFileAreHandledBeforeTheRunGoesOn) {
    TfrmMain& window = StartWithFiles({});
    window.ShowProgress(32, 64);
    window.ProcessPendingEvents();
    EXPECT_EQ(window.lblRes2->text(), QStringLiteral("32 of 64 processed."));
    // A Stop clicked now, within the pacing period, is handled at the latest
    // when the run tells that the file is finished.
    bool stopClicked = false;
    QObject::connect(window.btnStop, &QPushButton::clicked, [&] { stopClicked = true; });
    QTimer::singleShot(0, &window, [&] { Click(window.btnStop); });
    window.btnStop->setEnabled(true);
    window.ShowProgress(64, 64);
    window.ProcessPendingEvents();
    EXPECT_TRUE(window.lblRes2->text() == QStringLiteral("32 of 64 processed.") ||
                window.lblRes2->text() == QStringLiteral("64 of 64 processed."));
    TFileResult done;
    done.text = "Done";
    done.reason = "Done";
    done.outputName = "a.txt";
    window.FileFinished(TRunFile{0, "a.txt", 64}, done);
    EXPECT_TRUE(stopClicked);
    EXPECT_FALSE(window.BatchRun().KeepRunning());
}

TEST_F(WindowBatch, AStretchShowsItsLastCountAndEventsAreHandledWhileTheConversionWaits) {
    // The pacing runs on a clock that moves only when the test moves it.
    std::int64_t now = 0;
    m_PacerClock = [&now] { return now; };
    TfrmMain& window = StartWithFiles({});
    std::int64_t count = 0;
    window.ShowProgressUpTo(count, 1000, 5000);
    EXPECT_EQ(count, 1000);
    EXPECT_EQ(window.lblRes2->text(), QStringLiteral("992 of 5000 processed."));

    // The conversion waits on a slow disk: stretches without a count come
    // every millisecond, and a Stop clicked meanwhile is handled within a
    // few hundredths of a second, long before a person would notice, but
    // not at every stretch.
    bool stopClicked = false;
    QObject::connect(window.btnStop, &QPushButton::clicked, [&] { stopClicked = true; });
    QTimer::singleShot(0, &window, [&] { Click(window.btnStop); });
    window.btnStop->setEnabled(true);
    constexpr std::int64_t kMillisecond = 1'000'000;
    std::int64_t waited = 0;
    while (!stopClicked && waited < 100 * kMillisecond) {
        now += kMillisecond;
        waited += kMillisecond;
        window.ShowProgressUpTo(count, 1000, 5000);
    }
    EXPECT_TRUE(stopClicked);
    EXPECT_GT(waited, kMillisecond);
    EXPECT_LE(waited, 50 * kMillisecond);
    EXPECT_EQ(window.lblRes2->text(), QStringLiteral("992 of 5000 processed."));
}
