// Stop pressed again while the file it waits for is still converting asks
// whether to abandon that file: Yes ends its conversion at once and deletes
// what was written, No lets it finish; the rest of the run is aborted alike.
#include "WindowFixture.h"

#include "window/FileMarks.h"

#include "Files.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>

namespace {

// How the user presses Stop twice.
struct TTwoStops {
    const char* name;
    std::function<void(TfrmMain&)> press;
};

void PrintTo(const TTwoStops& way, std::ostream* out) {
    *out << way.name;
}

const TTwoStops kTwoStops[] = {
    {"Clicks",
     [](TfrmMain& window) {
         QTest::mouseClick(window.btnStop, Qt::LeftButton);
         QTest::mouseClick(window.btnStop, Qt::LeftButton);
     }},
    // The focus is on Stop during a run.
    {"SpaceTwice",
     [](TfrmMain&) {
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
     }},
};

class AbandonTest : public WindowTest, public testing::WithParamInterface<TTwoStops> {
protected:
    // Runs three long files, pressing Stop twice as soon as the first one
    // converts, and answering the question with `answer`; what the first
    // status line said in between.
    std::vector<QString> RunAndStopTwice(TfrmMain& window, bool answer) {
        m_ErrorBox.answers.push_back(answer);
        std::vector<QString> said;
        QTimer::singleShot(0, &window, [&] {
            GetParam().press(window);
            said.push_back(FullText(window.lblRes1));
            focusAfterStops = QApplication::focusWidget();
        });
        Click(window.btnConvert);
        return said;
    }

    // The names in the test's folder that are neither its inputs nor its
    // own folders, once the abandoned conversion has ended.
    std::vector<std::string> LeftOutputs(TfrmMain& window, const std::vector<std::string>& inputs) {
        window.AwaitAbandonedWork();
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(ProgramDir())) {
            const std::string name = entry.path().string();
            if (!entry.is_directory() && name != m_Dir / "convertor.INI" &&
                std::find(inputs.begin(), inputs.end(), name) == inputs.end())
                left.push_back(name);
        }
        return left;
    }

    QWidget* focusAfterStops = nullptr;
};

} // namespace

TEST_P(AbandonTest, YesEndsTheFileAtOnceDeletesItsOutputAndAbortsTheRest) {
    const std::vector<std::string> files = WriteLongFiles(3);
    TfrmMain& window = StartWithFiles(files);

    const std::vector<QString> said = RunAndStopTwice(window, true);

    const std::string output = m_Dir / "C1_1.bin";
    ASSERT_EQ(m_ErrorBox.asked.size(), 1u);
    EXPECT_EQ(m_ErrorBox.asked[0], "Abandon the conversion of " + files[0] +
                                       "?\n\nWhat was converted of it is deleted, and the files "
                                       "after it are not converted.");
    EXPECT_EQ(said, std::vector<QString>{QString::fromStdString("Abandoning " + files[0])});
    EXPECT_TRUE(m_ErrorBox.shown.empty());
    // Nothing of the conversion is left, under the output's name or another.
    EXPECT_EQ(LeftOutputs(window, files), std::vector<std::string>{});
    EXPECT_FALSE(Exists(output));
    // The log's entry for the file ends with the new result; the others are
    // aborted as after a Stop.
    const std::string log = LogText();
    EXPECT_EQ(Occurrences(log, "Converting " + files[0] + "\r\n     to " + output +
                                   "\r\n     using " + TablesDir() +
                                   "lower.tbl\r\nAbandoned by user\r\n\r\n"),
              1)
        << log;
    EXPECT_EQ(Occurrences(log, "\r\naborted by user\r\n\r\n"), 2);
    EXPECT_EQ(Occurrences(log, "Converting "), 1);
    // The window says so, in the status lines and in the list.
    EXPECT_EQ(FullText(window.lblRes1),
              QString::fromStdString("Abandoned by user; deleted " + output));
    EXPECT_EQ(FullText(window.lblRes2),
              QString::fromStdString("0 done, 0 failed, 1 abandoned, 2 aborted; session log " +
                                     window.SessionLog().LogFileName()));
    const TFileMarks marks;
    const QSize side = window.LBFiles->iconSize();
    EXPECT_TRUE(window.LBFiles->item(0)->icon().pixmap(side).toImage() ==
                marks.Icon(TFileMark::Abandoned).pixmap(side).toImage());
    EXPECT_EQ(window.LBFiles->item(0)->toolTip(),
              DisplayText(files[0]) + QLatin1Char('\n') + FullText(window.lblRes1));
    for (int row : {1, 2})
        EXPECT_TRUE(window.LBFiles->item(row)->icon().pixmap(side).toImage() ==
                    marks.Icon(TFileMark::Aborted).pixmap(side).toImage())
            << "row " << row;
    // Neither Stop nor the end of the run left the focus on Exit.
    EXPECT_NE(focusAfterStops, window.btnExit);
    EXPECT_EQ(QApplication::focusWidget(), window.LBFiles);
    EXPECT_TRUE(window.isVisible());
}

TEST_P(AbandonTest, NoLetsTheFileFinish) {
    const std::vector<std::string> files = WriteLongFiles(3);
    TfrmMain& window = StartWithFiles(files);

    const std::vector<QString> said = RunAndStopTwice(window, false);

    EXPECT_EQ(m_ErrorBox.asked.size(), 1u);
    EXPECT_EQ(said, std::vector<QString>{
                        QString::fromStdString("Finishing " + files[0] + ", then stopping")});
    EXPECT_EQ(ReadBytes(m_Dir / "C1_1.bin"), std::string(kLongFileSize, 'a'));
    EXPECT_FALSE(Exists(m_Dir / "C1_2.bin"));
    const std::string log = LogText();
    EXPECT_EQ(Occurrences(log, "\r\nDone\r\n\r\n"), 1);
    EXPECT_EQ(Occurrences(log, "\r\naborted by user\r\n\r\n"), 2);
    EXPECT_EQ(Occurrences(log, "Abandoned"), 0);
    EXPECT_EQ(window.lblRes1->text(), QStringLiteral("Done"));
    EXPECT_NE(focusAfterStops, window.btnExit);
    EXPECT_EQ(QApplication::focusWidget(), window.LBFiles);
}

INSTANTIATE_TEST_SUITE_P(Window, AbandonTest, testing::ValuesIn(kTwoStops),
                         [](const testing::TestParamInfo<TTwoStops>& param) {
                             return param.param.name;
                         });
