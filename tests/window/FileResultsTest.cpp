// Each file of the list shows its last result after a run: a mark of its own
// shape, a colour and the result with the system's reason as its tooltip,
// until the list changes or the next run starts.
#include "WindowFixture.h"

#include "window/FileMarks.h"

#include "Files.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <ostream>

namespace {

// What the user sees of an item's mark: the picture of its icon (none when
// unmarked), its text colour, its tooltip and what a screen reader says.
struct TShownMark {
    QImage icon;
    QColor colour;
    QString toolTip;
    QString accessibleText;
};

QImage IconImage(const QIcon& icon, const QListWidget& list) {
    if (icon.isNull())
        return {};
    return icon.pixmap(list.iconSize()).toImage();
}

TShownMark ShownMark(const QListWidget& list, int row) {
    const QListWidgetItem& item = *list.item(row);
    return {IconImage(item.icon(), list), item.foreground().color(), item.toolTip(),
            item.data(Qt::AccessibleTextRole).toString()};
}

// The mark as it should show on `list` for `mark`, over the item `name`.
TShownMark ExpectedMark(const QListWidget& list, TFileMark mark, const std::string& name,
                        const std::string& detail) {
    const TFileMarks marks;
    const QString text = DisplayText(name);
    return {IconImage(marks.Icon(mark), list), TFileMarks::Colour(mark),
            text + QLatin1Char('\n') + DisplayText(detail),
            text + QStringLiteral(": ") + TFileMarks::Word(mark)};
}

void ExpectShows(const QListWidget& list, int row, const TShownMark& expected) {
    const TShownMark shown = ShownMark(list, row);
    EXPECT_TRUE(shown.icon == expected.icon) << "the icon of row " << row;
    EXPECT_EQ(shown.colour, expected.colour) << "row " << row;
    EXPECT_EQ(shown.toolTip, expected.toolTip) << "row " << row;
    EXPECT_EQ(shown.accessibleText, expected.accessibleText) << "row " << row;
}

// The item at `row` shows no mark: no icon, the list's own colour, and its
// name alone as its tooltip.
void ExpectNoMark(const QListWidget& list, int row) {
    const QListWidgetItem& item = *list.item(row);
    EXPECT_TRUE(item.icon().isNull()) << "row " << row;
    EXPECT_FALSE(item.data(Qt::ForegroundRole).isValid()) << "row " << row;
    EXPECT_EQ(item.toolTip(), item.text()) << "row " << row;
    EXPECT_FALSE(item.data(Qt::AccessibleTextRole).isValid()) << "row " << row;
}

void ExpectNoMarks(const QListWidget& list) {
    for (int row = 0; row < list.count(); ++row)
        ExpectNoMark(list, row);
}

class FileResultsTest : public WindowTest {
protected:
    // Four files of which three fail, each its own way, and the run over
    // them: "a.txt" is converted; "b.txt" finds its output's name taken by a
    // folder; "gone.txt" is deleted after it was added; "/proc/version"
    // lies in a folder where no file can be created, whoever runs the test.
    TfrmMain& RunFourFilesThreeFailing() {
        a = WriteFile("a.txt", "AbA");
        b = WriteFile("b.txt", "AbA");
        MakeDir(m_Dir / "C1_b.txt");
        gone = WriteFile("gone.txt", "AbA");
        TfrmMain& window = StartWithFiles({a, b, gone, kUnwritable});
        std::remove(gone.c_str());
        Click(window.btnConvert);
        return window;
    }

    static constexpr char kUnwritable[] = "/proc/version";
    std::string a;
    std::string b;
    std::string gone;
};

} // namespace

TEST_F(FileResultsTest, EachFileShowsItsResultWithTheSystemsReason) {
    TfrmMain& window = RunFourFilesThreeFailing();

    // The list's order: "/proc/version" sorts before the test's folder.
    ASSERT_EQ(ItemNames(*window.LBFiles), (std::vector<std::string>{kUnwritable, a, b, gone}));
    const QListWidget& list = *window.LBFiles;
    ExpectShows(list, 0,
                ExpectedMark(list, TFileMark::Failed, kUnwritable,
                             "Error : write error on output file: /proc/C1_version: No such file "
                             "or directory"));
    ExpectShows(list, 1,
                ExpectedMark(list, TFileMark::Done, a, "Done: written to " + m_Dir / "C1_a.txt"));
    ExpectShows(list, 2,
                ExpectedMark(list, TFileMark::Failed, b,
                             "Error : write error on output file: " + m_Dir / "C1_b.txt" +
                                 ": Is a directory"));
    ExpectShows(
        list, 3,
        ExpectedMark(list, TFileMark::Failed, gone,
                     "Error : read error on input file: " + gone + ": No such file or directory"));
    // The names themselves are as before, and the summary counts the same.
    EXPECT_EQ(list.item(1)->text(), DisplayText(a));
    EXPECT_EQ(FullText(window.lblRes2),
              QString::fromStdString("1 done, 3 failed, 0 aborted; session log " +
                                     window.SessionLog().LogFileName()));
    EXPECT_TRUE(m_ErrorBox.shown.empty());
}

TEST_F(FileResultsTest, TheMarksDifferInShapeNotOnlyInColour) {
    const TFileMarks marks;
    const TFileMark all[] = {TFileMark::Done, TFileMark::Failed, TFileMark::Abandoned,
                             TFileMark::Aborted};
    for (TFileMark one : all) {
        for (TFileMark other : all) {
            if (one == other)
                continue;
            const QImage oneShape = marks.Icon(one).pixmap(16).toImage().createAlphaMask();
            const QImage otherShape = marks.Icon(other).pixmap(16).toImage().createAlphaMask();
            EXPECT_FALSE(oneShape == otherShape)
                << TFileMarks::Word(one).toStdString() << " and "
                << TFileMarks::Word(other).toStdString() << " have one shape";
        }
        EXPECT_FALSE(TFileMarks::Word(one).isEmpty());
    }
}

namespace {

// A way the user changes the list after a run.
enum class TChangeWay { AddFile, AddFolder, Drop, RemoveFile, DeleteKey, ClearList };

struct TListChange {
    const char* name;
    TChangeWay way;
};

void PrintTo(const TListChange& change, std::ostream* out) {
    *out << change.name;
}

const TListChange kListChanges[] = {
    {"AddFile", TChangeWay::AddFile},     {"AddFolder", TChangeWay::AddFolder},
    {"Drop", TChangeWay::Drop},           {"RemoveFile", TChangeWay::RemoveFile},
    {"DeleteKey", TChangeWay::DeleteKey}, {"ClearList", TChangeWay::ClearList},
};

class FileResultsChange : public FileResultsTest, public testing::WithParamInterface<TListChange> {
protected:
    // Changes the list the way the test is given, adding the file `extra`
    // where it adds one.
    void ChangeList(TfrmMain& window, const std::string& extra) {
        switch (GetParam().way) {
        case TChangeWay::AddFile:
            m_OpenDialog.answers.push_back(std::vector<std::string>{extra});
            Click(window.btnAdd);
            break;
        case TChangeWay::AddFolder:
            m_OpenDialog.folderAnswers.push_back(TFolderChoice{ProgramDir(), "extra*", false});
            QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        case TChangeWay::Drop:
            ASSERT_TRUE(Drop(window.LBFiles, FileUrl(extra) + "\r\n"));
            break;
        case TChangeWay::RemoveFile:
            ClickItem(window.LBFiles, 1);
            Click(window.btnRemove);
            break;
        case TChangeWay::DeleteKey:
            ClickItem(window.LBFiles, 1);
            QTest::keyClick(window.LBFiles, Qt::Key_Delete);
            break;
        case TChangeWay::ClearList:
            Click(window.btnClear);
            break;
        }
    }
};

} // namespace

TEST_P(FileResultsChange, TheMarksStayUntilTheListChanges) {
    TfrmMain& window = RunFourFilesThreeFailing();
    const std::string extra = WriteFile("extra.txt", "A");
    // Choosing files and tables, and adding a file the list holds, change
    // nothing on the list.
    ClickItem(window.LBFiles, 2);
    ClickItem(window.LBTables, 0);
    m_OpenDialog.answers.push_back(std::vector<std::string>{a});
    Click(window.btnAdd);
    ASSERT_FALSE(window.LBFiles->item(1)->icon().isNull());
    ASSERT_FALSE(window.LBFiles->item(2)->icon().isNull());

    ChangeList(window, extra);

    EXPECT_TRUE(m_ErrorBox.shown.empty());
    ExpectNoMarks(*window.LBFiles);
}

INSTANTIATE_TEST_SUITE_P(Window, FileResultsChange, testing::ValuesIn(kListChanges),
                         [](const testing::TestParamInfo<TListChange>& param) {
                             return param.param.name;
                         });

TEST_F(FileResultsTest, TheNextRunStartsWithoutTheMarksOfTheLast) {
    // The clock moves a second at each look: the next run handles events
    // before its second file.
    std::int64_t now = 0;
    m_PacerClock = [&now] { return now += 1'000'000'000; };
    TfrmMain& window = RunFourFilesThreeFailing();
    ClickItem(window.LBTables, 0);

    bool looked = false;
    QTimer::singleShot(0, &window, [&] {
        looked = true;
        for (int row = 1; row < window.LBFiles->count(); ++row)
            ExpectNoMark(*window.LBFiles, row);
    });
    Click(window.btnConvert);

    EXPECT_TRUE(looked);
    // And the run leaves its own results.
    const QListWidget& list = *window.LBFiles;
    ExpectShows(list, 1,
                ExpectedMark(list, TFileMark::Done, a, "Done: written to " + m_Dir / "C2_a.txt"));
}
