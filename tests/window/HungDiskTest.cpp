// The window on a disk that hangs: while a file operation of the window's
// own or of a run's start waits, the window still hears Stop and Exit
// through its events, and a table chosen meanwhile is not undone by the late answer.
#include "WindowFixture.h"

#include "window/TableDialog.h"

#include "Becomes.h"
#include "Files.h"
#include "HeldDisk.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

// A step of the user's while the disk holds an operation: true once done.
using TStep = std::function<bool()>;

} // namespace

class HungDiskTest : public WindowTest {
protected:
    HungDiskTest() { m_FileGate = m_Disk.Gate(); }

    // Does `action`, and `steps` one after another while the disk holds an
    // operation of it; each step at a later turn of the event loop, so only
    // if the window keeps handling its events. All steps must be done when
    // the action returns.
    void WhileHeld(const std::function<void()>& action, const std::vector<TStep>& steps) {
        WhileHeld(m_Disk, action, steps);
    }

    // As above, while `disk` holds an operation.
    static void WhileHeld(const THeldDisk& disk, const std::function<void()>& action,
                          const std::vector<TStep>& steps) {
        std::size_t next = 0;
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (next < steps.size() && disk.Holding() && steps[next]())
                ++next;
        });
        timer.start();
        action();
        timer.stop();
        EXPECT_EQ(next, steps.size()) << "steps done while the disk held an operation";
    }

    // The steps that close the table dialog `dialog` (noting in `closed`
    // whether it went) and then click Exit.
    static std::vector<TStep> CloseThenExit(const QPointer<TTableDialog>& dialog, TfrmMain& window,
                                            bool& closed) {
        return {[&dialog, &closed] {
                    QTest::mouseClick(dialog->btnClose, Qt::LeftButton);
                    closed = dialog.isNull() || !dialog->isVisible();
                    return true;
                },
                [&window] {
                    QTest::mouseClick(window.btnExit, Qt::LeftButton);
                    return true;
                }};
    }

    // The step that does `then`.
    static std::vector<TStep> Then(const std::function<void()>& then) {
        return {[then] {
            then();
            return true;
        }};
    }

    THeldDisk m_Disk{"held"};
};

namespace {

// What a case may use of its test.
struct TActionContext {
    TfrmMain& window;
    TScriptedOpenDialog& dialog;
    // The full name of a new file `name` of the program folder.
    std::function<std::string(const std::string& name)> writeFile;
    // Drops the file `name` onto the window as a file manager does.
    std::function<void(const std::string& name)> drop;
};

// What the user starts that waits on the held disk.
struct THeldAction {
    const char* name;
    std::function<void(TActionContext&)> prepare;
    std::function<void(TActionContext&)> start;
};

void PrintTo(const THeldAction& action, std::ostream* out) {
    *out << action.name;
}

void ClickRow(QListWidget* list, int row) {
    QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// The tables are "held.tbl" (row 0) and "lower.tbl" (row 1).
const THeldAction kHeldActions[] = {
    {"RunStart",
     [](TActionContext& context) {
         context.dialog.answers.push_back(std::vector<std::string>{context.writeFile("held.txt")});
         QTest::mouseClick(context.window.btnAdd, Qt::LeftButton);
         ClickRow(context.window.LBTables, 1);
     },
     [](TActionContext& context) { QTest::mouseClick(context.window.btnConvert, Qt::LeftButton); }},
    {"ChooseTable", nullptr, [](TActionContext& context) { ClickRow(context.window.LBTables, 0); }},
    {"SuggestTable",
     [](TActionContext& context) {
         context.dialog.answers.push_back(std::vector<std::string>{context.writeFile("held.txt")});
         QTest::mouseClick(context.window.btnAdd, Qt::LeftButton);
     },
     [](TActionContext& context) {
         QTest::keyClick(&context.window, Qt::Key_G, Qt::ControlModifier);
     }},
    {"DropFile", nullptr,
     [](TActionContext& context) { context.drop(context.writeFile("held.txt")); }},
    // A name with U+FFFD is looked up: the file dialog may have garbled it.
    {"AddGarbledFile", nullptr,
     [](TActionContext& context) {
         context.dialog.answers.push_back(
             std::vector<std::string>{context.writeFile("held\xef\xbf\xbd.txt")});
         QTest::mouseClick(context.window.btnAdd, Qt::LeftButton);
     }},
    {"AddFolder",
     [](TActionContext& context) {
         const std::string file = context.writeFile("held/inside.txt");
         context.dialog.folderAnswers.push_back(
             TFolderChoice{file.substr(0, file.rfind('/')), "*", false});
     },
     [](TActionContext& context) {
         QTest::keyClick(&context.window, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
     }},
};

} // namespace

class HungDiskAction : public HungDiskTest, public testing::WithParamInterface<THeldAction> {};

TEST_P(HungDiskAction, ExitClosesTheWindowWhileTheDiskHangs) {
    WriteTable("held.tbl", "Held table\r\n65=97\r\n");
    WriteTable("lower.tbl", "Upper A to lower\r\n65=97\r\n");
    m_Disk.Release();
    TfrmMain& window = Start();
    ShowWindow();
    TActionContext context{
        window, m_OpenDialog,
        [this](const std::string& name) {
            if (name.find('/') != std::string::npos)
                MakeDir(m_Dir / name.substr(0, name.rfind('/')));
            return WriteFile(name, "A");
        },
        [&window](const std::string& name) { Drop(window.LBFiles, FileUrl(name) + "\r\n"); }};
    if (GetParam().prepare)
        GetParam().prepare(context);
    m_Disk.Hold();

    WhileHeld([&] { GetParam().start(context); },
              Then([&] { QTest::mouseClick(window.btnExit, Qt::LeftButton); }));

    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(m_Disk.HeldCount(), 1);
    EXPECT_EQ(Occurrences(LogText(), "Session ended"), 1);
    EXPECT_TRUE(m_ErrorBox.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Actions, HungDiskAction, testing::ValuesIn(kHeldActions),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(HungDiskTest, SpaceOnStopIsHeardAndExitEndsARunWhoseStartWaits) {
    const std::string first = WriteFile("first.txt", "A");
    const std::string held = WriteFile("held.txt", "A");
    TfrmMain& window = StartWithFiles({first, held});

    // Space on Stop is heard while the disk holds the start; Exit then
    // abandons the start, which has converted nothing.
    bool stopEnabled = false;
    bool stopHeard = false;
    WhileHeld([&] { Click(window.btnConvert); }, Then([&] {
                  stopEnabled = window.btnStop->isEnabled();
                  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                  stopHeard = !window.btnStop->toolTip().isEmpty();
                  Click(window.btnExit);
              }));

    EXPECT_TRUE(stopHeard);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(stopEnabled);
    EXPECT_FALSE(window.btnStop->isEnabled()) << "the run ended";
    EXPECT_EQ(window.BatchRun().Summary().aborted, 2);
    EXPECT_EQ(window.BatchRun().Summary().done, 0);
    EXPECT_EQ(Occurrences(LogText(), "aborted by user"), 2);
    EXPECT_FALSE(Exists(m_Dir / "C1_first.txt"));
    EXPECT_TRUE(m_ErrorBox.shown.empty());
    EXPECT_TRUE(m_ErrorBox.asked.empty()) << "nothing to lose, nothing asked";
}

TEST_F(HungDiskTest, ATableChosenWhileAnotherIsReadStaysChosen) {
    WriteTable("held.tbl", "Held table\r\n65=97\r\n");
    WriteTable("lower.tbl", "Upper A to lower\r\n65=97\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    AddListedFile();

    WhileHeld([&] { ClickItem(window.LBTables, 0); }, {[&] {
                  ClickItem(window.LBTables, 1);
                  // The first choice answers only after the second.
                  m_Disk.Release();
                  return true;
              }});

    EXPECT_EQ(FullText(window.lblTable), "lower.tbl");
    EXPECT_EQ(window.Memo1->toPlainText(), "Upper A to lower");
    EXPECT_TRUE(window.btnConvert->isEnabled());
    EXPECT_EQ(window.ChosenTable(), "lower.tbl");
}

namespace {

// How the user first asks a run to stop: by Stop, or by a first Exit, which
// acts as Stop.
struct TFirstStop {
    const char* name;
    std::function<void(TfrmMain&)> press;
};

void PrintTo(const TFirstStop& way, std::ostream* out) {
    *out << way.name;
}

const TFirstStop kFirstStops[] = {
    {"Stop", [](TfrmMain& window) { QTest::mouseClick(window.btnStop, Qt::LeftButton); }},
    {"Exit", [](TfrmMain& window) { QTest::mouseClick(window.btnExit, Qt::LeftButton); }},
};

} // namespace

class HungDiskExitAfterStop : public HungDiskTest,
                              public testing::WithParamInterface<TFirstStop> {};

TEST_P(HungDiskExitAfterStop, ExitOffersToAbandonTheHeldFileAndClosesAtOnce) {
    // The disk holds the reservation of the file's output: its conversion
    // waits before its first byte.
    THeldDisk outputs{"C1_"};
    m_FileGate = outputs.Gate();
    const std::string file = WriteFile("first.txt", "A");
    TfrmMain& window = StartWithFiles({file});
    m_ErrorBox.answers.push_back(true);

    bool askedAtExit = false;
    WhileHeld(
        outputs, [&] { Click(window.btnConvert); }, Then([&] {
            GetParam().press(window);
            QTest::mouseClick(window.btnExit, Qt::LeftButton);
            askedAtExit = !m_ErrorBox.asked.empty();
            // Where Exit asks nothing, the run would wait for the disk
            // for good.
            if (!askedAtExit)
                outputs.Release();
        }));

    EXPECT_TRUE(askedAtExit);
    ASSERT_EQ(m_ErrorBox.asked.size(), 1u);
    EXPECT_EQ(m_ErrorBox.asked[0], "Abandon the conversion of " + file +
                                       "?\n\nWhat was converted of it is deleted, and the files "
                                       "after it are not converted.");
    EXPECT_FALSE(window.isVisible()) << "closed while the disk still holds the output";
    EXPECT_TRUE(outputs.Holding());
    const std::string log = LogText();
    EXPECT_EQ(Occurrences(log, "\r\nAbandoned by user\r\n"), 1) << log;
    EXPECT_EQ(Occurrences(log, "Session ended"), 1);
    EXPECT_TRUE(m_ErrorBox.shown.empty());

    // Once the disk answers, the abandoned output is removed.
    outputs.Release();
    window.AwaitAbandonedWork();
    EXPECT_FALSE(Exists(m_Dir / "C1_first.txt"));
}

INSTANTIATE_TEST_SUITE_P(FirstStops, HungDiskExitAfterStop, testing::ValuesIn(kFirstStops),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(HungDiskTest, ExitAbandonsARunWhoseLogHangsAndClosesAtOnce) {
    // The disk holds the log's first write for the file: its entry's start.
    THeldDisk logs{".log"};
    m_FileGate = logs.Gate();
    const std::string file = WriteFile("first.txt", "A");
    TfrmMain& window = StartWithFiles({file});
    m_ErrorBox.answers.push_back(true);

    bool stopEnabled = false;
    WhileHeld(
        logs, [&] { Click(window.btnConvert); }, Then([&] {
            stopEnabled = window.btnStop->isEnabled();
            QTest::mouseClick(window.btnStop, Qt::LeftButton);
            QTest::mouseClick(window.btnExit, Qt::LeftButton);
        }));

    EXPECT_TRUE(stopEnabled);
    EXPECT_EQ(m_ErrorBox.asked.size(), 1u);
    ASSERT_EQ(m_ErrorBox.shown.size(), 1u);
    EXPECT_EQ(m_ErrorBox.shown[0].message,
              "The session log " + window.SessionLog().LogFileName() +
                  " cannot be written: its disk did not answer, and the run was abandoned.");
    EXPECT_FALSE(window.isVisible()) << "closed while the disk still holds the log";
    EXPECT_TRUE(logs.Holding());

    // The write ends once the disk answers; the closing lines were not
    // written beside it, and the conversion is gone with its entry.
    logs.Release();
    window.AwaitAbandonedWork();
    const std::string log = LogText();
    EXPECT_EQ(Occurrences(log, "Converting " + file), 1) << log;
    EXPECT_EQ(Occurrences(log, "Session ended"), 0);
    EXPECT_FALSE(Exists(m_Dir / "C1_first.txt"));
}

namespace {

// Types `filter` into the filter box of `list` and clicks the charset `name`.
void ChooseCharset(QLineEdit* filterBox, QListWidget* list, const QString& filter,
                   const QString& name) {
    QTest::keyClicks(filterBox, filter);
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.front()).center());
}

} // namespace

TEST_F(HungDiskTest, TheTableDialogAndThenExitCloseWhileANewTableIsSaved) {
    WriteTable("lower.tbl", "Upper A to lower\r\n65=97\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    QPointer<TTableDialog> dialog = window.findChild<TTableDialog*>();
    ASSERT_FALSE(dialog.isNull());
    ASSERT_TRUE(Becomes([&] { return dialog->isVisible(); }, true));
    ChooseCharset(dialog->edFromFilter, dialog->LBFrom, QStringLiteral("ibm037"),
                  QStringLiteral("IBM037"));
    ChooseCharset(dialog->edToFilter, dialog->LBTo, QStringLiteral("8859-1"),
                  QStringLiteral("ISO-8859-1"));
    dialog->edFileName->clear();
    QTest::keyClicks(dialog->edFileName, QStringLiteral("held"));
    ASSERT_TRUE(dialog->btnSave->isEnabled());

    bool dialogClosed = false;
    WhileHeld([&] { QTest::mouseClick(dialog->btnSave, Qt::LeftButton); },
              CloseThenExit(dialog, window, dialogClosed));

    EXPECT_TRUE(dialogClosed);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(m_Disk.HeldCount(), 1);
    // The table written once the disk answers was never listed.
    EXPECT_EQ(window.LBTables->count(), 1);
    EXPECT_EQ(Occurrences(LogText(), "Session ended"), 1);
    EXPECT_TRUE(m_ErrorBox.shown.empty());
}

TEST_F(HungDiskTest, TheTableDialogAndThenExitCloseWhileAnOpenedTableIsCopied) {
    WriteTable("lower.tbl", "Upper A to lower\r\n65=97\r\n");
    MakeDir(m_Dir / "elsewhere");
    m_CommandLineFiles = {WriteFile("elsewhere/held.tbl", "Swap A and B\r\n65=66\r\n66=65\r\n")};
    m_Disk.Release();
    TfrmMain& window = Start();
    ShowWindow();
    QPointer<TTableDialog> dialog = window.findChild<TTableDialog*>();
    ASSERT_FALSE(dialog.isNull());
    ASSERT_TRUE(Becomes([&] { return dialog->isVisible(); }, true));
    ASSERT_NE(dialog->btnCopy, nullptr);
    m_Disk.Hold();

    bool dialogClosed = false;
    WhileHeld([&] { QTest::mouseClick(dialog->btnCopy, Qt::LeftButton); },
              CloseThenExit(dialog, window, dialogClosed));

    EXPECT_TRUE(dialogClosed);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(m_Disk.HeldCount(), 1);
    EXPECT_EQ(ItemNames(*window.LBTables), std::vector<std::string>{"lower.tbl"});
    EXPECT_EQ(Occurrences(LogText(), "Session ended"), 1);
    EXPECT_TRUE(m_ErrorBox.shown.empty());
}
