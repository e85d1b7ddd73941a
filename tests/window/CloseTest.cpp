// Closing the window: the closing lines by every way of closing, a close
// that cannot write them, and a close asked during a batch run.
#include "WindowFixture.h"

#include "Files.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

// The tests of the window's closing, on the common window fixture.
using WindowClose = WindowTest;

constexpr const char* kClosingLines = "\r\n\r\nKorvantile Converter 1.0\r\nSession ended : ";

// True when `log` ends with the closing lines, nothing after them: the last
// line is the session end with a date, the only line after the banner.
bool EndsWithClosingLines(const std::string& log) {
    const std::string head = kClosingLines;
    std::size_t start = log.rfind(head);
    if (start == std::string::npos || !log.ends_with("\r\n"))
        return false;
    std::string date = log.substr(start + head.size(), log.size() - 2 - start - head.size());
    return !date.empty() && date.find_first_of("\r\n") == std::string::npos;
}

struct TCloseWay {
    const char* name;
    std::function<void(TfrmMain&)> close;
};

const TCloseWay kWays[] = {
    {"ExitButton", [](TfrmMain& window) { QTest::mouseClick(window.btnExit, Qt::LeftButton); }},
    {"CloseBox", [](TfrmMain& window) { window.windowHandle()->close(); }},
    {"CtrlQ", [](TfrmMain& window) { QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier); }},
};

// Alt+E clicks Exit after the button's short press animation.
void CloseByAccessKey(TfrmMain& window) {
    QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
}

} // namespace

class CloseTest : public WindowTest, public testing::WithParamInterface<TCloseWay> {};

TEST_P(CloseTest, ClosingWritesTheClosingLinesOnceAndHidesTheWindow) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    GetParam().close(window);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(m_ErrorBox.shown.empty());
    std::string log = LogText();
    EXPECT_TRUE(EndsWithClosingLines(log)) << log;
    EXPECT_NE(log.find("     a.tbl\r\n\r\n\r\nKorvantile Converter 1.0\r\n"), std::string::npos);

    // A further close writes nothing more.
    window.close();
    EXPECT_EQ(LogText(), log);
}

TEST_P(CloseTest, CloseDuringARunActsAsStopAndClosesWhenTheRunHasEnded) {
    TfrmMain& window = StartWithFiles(WriteLongFiles(3));

    bool visibleAfterAsking = false;
    QTimer::singleShot(0, &window, [&] {
        GetParam().close(window);
        visibleAfterAsking = window.isVisible();
    });
    Click(window.btnConvert);

    EXPECT_TRUE(visibleAfterAsking) << "the close waits for the run";
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(m_ErrorBox.shown.empty());
    EXPECT_EQ(ReadBytes(m_Dir / "C1_1.bin"), std::string(kLongFileSize, 'a'));
    EXPECT_FALSE(Exists(m_Dir / "C1_2.bin"));
    std::string log = LogText();
    std::size_t closing = log.find(kClosingLines);
    ASSERT_NE(closing, std::string::npos) << log;
    EXPECT_TRUE(EndsWithClosingLines(log)) << log;
    // The entries are whole and come before the closing lines.
    EXPECT_EQ(Occurrences(log, "\r\nDone\r\n\r\n"), 1);
    EXPECT_EQ(Occurrences(log, "\r\naborted by user\r\n\r\n"), 2);
    EXPECT_LT(log.rfind("aborted by user"), closing);
}

TEST_F(WindowClose, ClosingByTheAccessKeyOfExitWritesTheClosingLines) {
    TfrmMain& window = Start();
    ShowWindow();
    CloseByAccessKey(window);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(EndsWithClosingLines(LogText())) << LogText();
}

INSTANTIATE_TEST_SUITE_P(Window, CloseTest, testing::ValuesIn(kWays),
                         [](const testing::TestParamInfo<TCloseWay>& param) {
                             return param.param.name;
                         });

TEST_F(WindowClose, CloseWithoutASessionLogShowsTheErrorAndStillCloses) {
    MakeDir(ProgramDir() + "convertor.INI");
    TfrmMain& window = Start();
    ShowWindow();
    window.close();
    // No log was ever created: the close has no closing lines to write and
    // no second error to show.
    ASSERT_EQ(m_ErrorBox.shown.size(), 1u);
    EXPECT_EQ(m_ErrorBox.shown[0].message,
              "Cannot write the settings file " + ProgramDir() + "convertor.INI: Is a directory.");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowClose, CloseAfterTheLogWasRemovedShowsFileNotFoundAndStillCloses) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    std::remove(window.SessionLog().LogFileName().c_str());
    Click(window.btnExit);
    ASSERT_EQ(m_ErrorBox.shown.size(), 1u);
    EXPECT_EQ(m_ErrorBox.shown[0].message, "The session log " + window.SessionLog().LogFileName() +
                                               " cannot be written: No such file or directory.");
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(Exists(window.SessionLog().LogFileName()));
}

TEST_F(WindowClose, CloseDuringARunThatEndsInAnErrorStillCloses) {
    TfrmMain& window = StartWithFiles(WriteLongFiles(2));

    // With the log gone, the aborted entry of the second file fails and ends
    // the run; the close asked meanwhile is carried out all the same.
    QTimer::singleShot(0, &window, [&] {
        std::remove(window.SessionLog().LogFileName().c_str());
        window.close();
    });
    Click(window.btnConvert);

    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(m_ErrorBox.shown.size(), 2u);
    const std::string logGone = "The session log " + window.SessionLog().LogFileName() +
                                " cannot be written: No such file or directory.";
    EXPECT_EQ(m_ErrorBox.shown[0].message, logGone);
    EXPECT_TRUE(m_ErrorBox.shown[0].windowVisible) << "the run's error comes first";
    EXPECT_EQ(m_ErrorBox.shown[1].message, logGone);
    EXPECT_FALSE(Exists(window.SessionLog().LogFileName()));
}
