// "Add folder...": the file list's context menu, Ctrl+Shift+A and dropped
// folders add the files of a tree by the rules of Add file, say how many,
// and name the folders that could not be read in one message.
#include "WindowFixture.h"

#include "window/FolderDialog.h"

#include "Files.h"
#include "Unprivileged.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets the effective user to nobody while it lives when the tests run as
// root, so that permission bits bind on this process's own folder walks.
class TNobodyScope {
public:
    // Only the effective user changes. The process keeps root as its real user, and that is what
    // lets the destructor switch back. For any other user the scope does nothing.
    TNobodyScope() : m_Active(geteuid() == 0) {
        if (m_Active && seteuid(kNobodyId) != 0)
            ADD_FAILURE() << "cannot become nobody";
    }
    ~TNobodyScope() {
        if (m_Active && seteuid(0) != 0)
            ADD_FAILURE() << "cannot become root again";
    }
    // A copy would switch back to root when it ends, while the first scope is still meant to hold.
    TNobodyScope(const TNobodyScope&) = delete;
    TNobodyScope& operator=(const TNobodyScope&) = delete;

private:
    bool m_Active;
};

// Gives the tests one tree to add and a way to pick from the real context menu. The answers to the
// folder question are queued in m_OpenDialog before the command that asks for them.
class AddFolderTest : public WindowTest {
protected:
    // A tree with files at three depths, an earlier output, a FIFO, a link
    // to a file and links to folders that would make loops; the files that
    // Add folder takes with its defaults, sorted as the list sorts them.
    std::vector<std::string> WriteTree() {
        MakeDir(Tree() + "/Sub/deeper");
        const std::vector<std::string> files{
            WriteFile("tree/a.txt", "A"),       WriteFile("tree/b.dat", "AA"),
            WriteFile("tree/caf\xE9.txt", "A"), WriteFile("tree/linked.txt", "A"),
            WriteFile("tree/Sub/c.TXT", "A"),   WriteFile("tree/Sub/deeper/d.txt", "A"),
        };
        // Lies beside its input a.txt and is left out of the returned names, so a test that takes
        // earlier outputs has to expect it by itself.
        WriteFile("tree/C1_a.txt", "a");
        // linked.txt was written as a plain file only to get its name into the list. It has to go
        // first, because symlink fails on a name that exists.
        std::filesystem::remove(Tree() + "/linked.txt");
        WriteFile("elsewhere.txt", "A");
        EXPECT_EQ(symlink((m_Dir / "elsewhere.txt").c_str(), (Tree() + "/linked.txt").c_str()), 0);
        // The target ".." is resolved from the folder that holds the link, so Sub/up leads back to
        // the tree. The link "program" below leads to the folder above the tree. A walk that
        // followed either would meet the same files again under longer names.
        EXPECT_EQ(symlink("..", (Tree() + "/Sub/up").c_str()), 0);
        EXPECT_EQ(symlink(m_Dir.Path().c_str(), (Tree() + "/program").c_str()), 0);
        // The name ends in .txt so that the pattern "*.TXT" would match it too: it must be skipped
        // for not being a regular file. Opening a FIFO to read blocks until a writer comes.
        EXPECT_EQ(mkfifo((Tree() + "/pipe.txt").c_str(), 0600), 0);
        return files;
    }
    std::string Tree() const { return m_Dir / "tree"; }

    // Opens the file list's context menu with a right click and chooses the
    // item of the access key `key`.
    static void ChooseFromFileMenu(TfrmMain& window, Qt::Key key) {
        bool shown = false;
        // Queued before the click, since `shown` is read as soon as the click returns: the timer
        // has to fire while the click is being handled and the menu is open. Without a popup no
        // key is sent, and the check at the end reports it.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            shown = menu != nullptr;
            if (menu != nullptr)
                QTest::keyClick(menu, key);
        });
        // Through the window, as the platform sends a click: the window
        // turns a right press into the context menu request.
        QWidget* viewport = window.LBFiles->viewport();
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                          viewport->mapTo(&window, viewport->rect().center()));
        EXPECT_TRUE(shown) << "no context menu";
    }
};

} // namespace

TEST_F(AddFolderTest, TheContextMenuAddsEveryFileOfTheTreeButEarlierOutputsAndSaysHowMany) {
    const std::vector<std::string> files = WriteTree();
    const std::string listed = WriteFile("listed.txt", "A");
    // files[0] is tree/a.txt, so one of the tree's six files is already listed. Adding the folder
    // must not list it twice, and the count shown below is five, not six.
    TfrmMain& window = StartWithFiles({listed, files[0]});
    m_OpenDialog.folderAnswers.push_back(TFolderChoice{Tree(), "*", false});

    ChooseFromFileMenu(window, Qt::Key_F);

    std::vector<std::string> expected = files;
    expected.push_back(listed);
    // Compares as Latin-1 without regard to case, so "Sub" comes after "linked.txt" though a
    // capital S has the lower byte value. Latin-1 gives each byte a character, which keeps the
    // \xE9 in a name comparable.
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
        return QString::fromLatin1(a).compare(QString::fromLatin1(b), Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(ItemNames(*window.LBFiles), expected);
    EXPECT_EQ(m_OpenDialog.folderInitialDirs,
              std::vector<std::string>{window.Settings().WorkingDir});
    EXPECT_EQ(FullText(window.lblRes2), QStringLiteral("5 files added"));
    EXPECT_TRUE(window.lblRes2->isVisible());
    EXPECT_TRUE(m_ErrorBox.shown.empty());

    // Converted once each, the outputs beside their inputs.
    Click(window.btnConvert);
    EXPECT_EQ(ReadBytes(Tree() + "/Sub/deeper/C1_d.txt"), "a");
    // The output goes beside the link in the tree, not beside the file elsewhere.txt that it
    // points to.
    EXPECT_EQ(ReadBytes(Tree() + "/C1_linked.txt"), "a");
    EXPECT_FALSE(Exists(Tree() + "/C1_C1_a.txt"));
    // Six files of the tree and listed.txt. A file listed twice, or C1_a.txt taken as an input,
    // would raise the number.
    EXPECT_EQ(Occurrences(LogText(), "Converting "), 7);
}

TEST_F(AddFolderTest, CtrlShiftATakesThePatternAndEarlierOutputsWhenAsked) {
    WriteTree();
    TfrmMain& window = StartWithFiles({});
    // The folder ends in a slash here, yet the names expected below have a single one. The pattern
    // is in capitals and must still match a.txt, while b.dat stays out.
    m_OpenDialog.folderAnswers.push_back(TFolderChoice{Tree() + "/", "*.TXT", true});

    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);

    EXPECT_EQ(ItemNames(*window.LBFiles),
              (std::vector<std::string>{Tree() + "/a.txt", Tree() + "/C1_a.txt",
                                        Tree() + "/caf\xE9.txt", Tree() + "/linked.txt",
                                        Tree() + "/Sub/c.TXT", Tree() + "/Sub/deeper/d.txt"}));
    EXPECT_EQ(FullText(window.lblRes2), QStringLiteral("6 files added"));

    // Cancelled: nothing changes.
    m_OpenDialog.folderAnswers.push_back(std::nullopt);
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window.FileCount(), 6);
    EXPECT_EQ(FullText(window.lblRes2), QStringLiteral("6 files added"));
    // An empty queue shows that the second shortcut did ask and got the cancelling answer, so the
    // unchanged list is not just a key press that went nowhere.
    EXPECT_TRUE(m_OpenDialog.folderAnswers.empty());
}

TEST_F(AddFolderTest, ADroppedFolderAddsItsFilesBesideDroppedFiles) {
    const std::vector<std::string> files = WriteTree();
    const std::string single = WriteFile("single.txt", "A");
    TfrmMain& window = StartWithFiles({});

    ASSERT_TRUE(Drop(window.LBFiles, FileUrl(Tree()) + "\r\n" + FileUrl(single) + "\r\n"));

    // Without C1_a.txt: a dropped folder leaves out earlier outputs too, though no dialog asks
    // about them. Six files of the tree and the single one make seven.
    std::vector<std::string> expected = files;
    expected.push_back(single);
    EXPECT_THAT(ItemNames(*window.LBFiles), testing::UnorderedElementsAreArray(expected));
    EXPECT_EQ(FullText(window.lblRes2), QStringLiteral("7 files added"));
    // The same folder again adds nothing new.
    ASSERT_TRUE(Drop(window.Memo1, FileUrl(Tree() + "/Sub") + "\r\n"));
    // Sub holds c.TXT and deeper/d.txt, both listed already under the same full names, so the
    // count stays at seven. This drop went to Memo1, which takes folders as the file list does.
    EXPECT_EQ(window.FileCount(), 7);
    EXPECT_EQ(FullText(window.lblRes2), QStringLiteral("No file added"));
    EXPECT_TRUE(m_ErrorBox.shown.empty());
}

TEST_F(AddFolderTest, FoldersThatCannotBeReadAreNamedInOneMessageAfterTheRestIsAdded) {
    WriteTree();
    MakeDir(Tree() + "/locked");
    MakeDir(Tree() + "/Sub/closed");
    WriteFile("tree/locked/x.txt", "A");
    WriteFile("tree/Sub/closed/y.txt", "A");
    TfrmMain& window = StartWithFiles({});
    // Nobody must be able to pass through the test's own folder, or the whole tree would be out of
    // reach and not just the two folders meant.
    ASSERT_EQ(chmod(m_Dir.Path().c_str(), 0755), 0);
    // Under root, mode 0700 is enough to keep nobody out of a folder that root owns. Any other
    // user running the tests owns the folder and could still read it, so the branch below takes
    // away the owner's rights as well.
    ASSERT_EQ(chmod((Tree() + "/locked").c_str(), 0700), 0);
    ASSERT_EQ(chmod((Tree() + "/Sub/closed").c_str(), 0), 0);
    if (geteuid() != 0) {
        ASSERT_EQ(chmod((Tree() + "/locked").c_str(), 0), 0);
    }
    m_OpenDialog.folderAnswers.push_back(TFolderChoice{Tree(), "*", false});

    {
        // Covers the adding alone. The chmod calls after it need root again, since nobody may not
        // change the mode of root's folders.
        TNobodyScope nobody;
        ChooseFromFileMenu(window, Qt::Key_F);
    }
    // Opened again so that a user other than root can empty and delete the folders afterwards.
    chmod((Tree() + "/locked").c_str(), 0755);
    chmod((Tree() + "/Sub/closed").c_str(), 0755);

    // The six files that could be read; x.txt and y.txt in the closed folders are neither listed
    // nor counted.
    EXPECT_EQ(window.FileCount(), 6);
    EXPECT_EQ(FullText(window.lblRes2), QStringLiteral("6 files added"));
    ASSERT_EQ(m_ErrorBox.shown.size(), 1u);
    EXPECT_EQ(m_ErrorBox.shown[0].message,
              "Some folders could not be read; their files were not added:\n" + Tree() +
                  "/locked: Permission denied\n" + Tree() + "/Sub/closed: Permission denied.");
}

TEST_F(AddFolderTest, AChosenFolderThatIsGoneIsNamedAndNothingIsAdded) {
    TfrmMain& window = StartWithFiles({});
    m_OpenDialog.folderAnswers.push_back(TFolderChoice{m_Dir / "gone", "*", false});

    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);

    EXPECT_EQ(window.FileCount(), 0);
    EXPECT_EQ(FullText(window.lblRes2), QStringLiteral("No file added"));
    ASSERT_EQ(m_ErrorBox.shown.size(), 1u);
    // One folder gets the singular wording, "A folder" and "its files"; the test before this one
    // expects the plural for two.
    EXPECT_EQ(m_ErrorBox.shown[0].message, "A folder could not be read; its files were not "
                                           "added:\n" +
                                               m_Dir / "gone: No such file or directory.");
}

TEST_F(AddFolderTest, NoFolderIsAddedWithoutTables) {
    WriteTree();
    // No table is written before the start, unlike in the other tests of this file that open the
    // window.
    TfrmMain& window = Start();
    ShowWindow();

    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(Drop(window.LBFiles, FileUrl(Tree()) + "\r\n"));

    EXPECT_EQ(window.FileCount(), 0);
    // The list of folders offered gets an entry each time the question is asked, so an empty one
    // shows that the shortcut stopped before asking. No answer was queued for it either.
    EXPECT_TRUE(m_OpenDialog.folderInitialDirs.empty());
}

TEST_F(AddFolderTest, TheFolderDialogGivesWhatIsTypedAndNeedsAFolder) {
    TFolderDialog dialog(nullptr, ProgramDir());
    dialog.show();
    auto* folder = dialog.findChild<QLineEdit*>(QStringLiteral("edtFolder"));
    auto* pattern = dialog.findChild<QLineEdit*>(QStringLiteral("edtPattern"));
    auto* outputs = dialog.findChild<QCheckBox*>(QStringLiteral("chkIncludeOutputs"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    // findChild gives null when no child has that name and type, so this has to come before the
    // first use of the pointers.
    ASSERT_TRUE(folder && pattern && outputs && buttons);
    QPushButton* add = buttons->button(QDialogButtonBox::Ok);
    EXPECT_EQ(pattern->text(), QStringLiteral("*")) << "every file by default";
    EXPECT_FALSE(add->isEnabled());

    // The test does not create this folder: typing a name is enough to enable the button, and a
    // missing folder shows up only when its files are added.
    QTest::keyClicks(folder, QStringLiteral("/data/exports"));
    // Selected so that typing replaces the default; otherwise the old "*" could stay in front and
    // give "**.dat".
    pattern->selectAll();
    QTest::keyClicks(pattern, QStringLiteral("*.dat"));
    // Clicks near the left edge, on the box itself. The middle of a wide check box can lie beyond
    // its label, where a click does not toggle it.
    QTest::mouseClick(outputs, Qt::LeftButton, {}, QPoint(4, outputs->height() / 2));
    ASSERT_TRUE(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const TFolderChoice choice = dialog.Choice();
    EXPECT_EQ(choice.folder, "/data/exports");
    EXPECT_EQ(choice.pattern, "*.dat");
    EXPECT_TRUE(choice.includeOutputs);
}

TEST_F(AddFolderTest, TheLastFolderAndPatternAreOfferedAgainAfterARestart) {
    WriteTree();
    StartWithFiles({});
    m_OpenDialog.folderAnswers.push_back(TFolderChoice{Tree(), "*.TXT", true});
    QTest::keyClick(m_Window.get(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(m_OpenDialog.folderLastChoices.size(), std::size_t{1});
    EXPECT_EQ(m_OpenDialog.folderLastChoices[0].folder, "") << "nothing chosen before";
    EXPECT_EQ(m_OpenDialog.folderLastChoices[0].pattern, "*");
    // Work still running in the background must end before the window it belongs to is destroyed.
    m_Window->BackgroundWork().waitForDone();
    m_Window.reset();

    StartWithFiles({});
    // Cancelling is enough here: the choice offered is recorded when the question is asked,
    // whatever the answer.
    m_OpenDialog.folderAnswers.push_back(std::nullopt);
    QTest::keyClick(m_Window.get(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);

    ASSERT_EQ(m_OpenDialog.folderLastChoices.size(), std::size_t{2});
    const TFolderChoice& offered = m_OpenDialog.folderLastChoices[1];
    EXPECT_EQ(offered.folder, Tree());
    EXPECT_EQ(offered.pattern, "*.TXT");
    EXPECT_TRUE(offered.includeOutputs);
    // Kept in the window's state file, not in the settings file.
    EXPECT_THAT(ReadBytes(ProgramDir() + "convertor-state.ini"), testing::HasSubstr("*.TXT"));
    EXPECT_THAT(ReadBytes(ProgramDir() + "convertor.INI"),
                testing::Not(testing::HasSubstr("*.TXT")));
}

TEST_F(AddFolderTest, TheFolderDialogOffersTheLastChoiceByteForByte) {
    // A folder whose name is no UTF-8 comes back as the same bytes.
    const TFolderChoice last{m_Dir / "caf\xE9", "*.dat", true};
    // The byte E9 at the end of a name is not valid UTF-8, so decoding the folder as UTF-8 for the
    // edit field and encoding it again would not give the same bytes back. The comparison with
    // last.folder below catches that.
    TFolderDialog dialog(nullptr, ProgramDir(), last);
    dialog.show();
    auto* pattern = dialog.findChild<QLineEdit*>(QStringLiteral("edtPattern"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_TRUE(pattern && buttons);
    EXPECT_EQ(pattern->text(), QStringLiteral("*.dat"));
    QPushButton* add = buttons->button(QDialogButtonBox::Ok);
    // The folder offered counts as filled in, so the button works without any typing.
    ASSERT_TRUE(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);

    const TFolderChoice choice = dialog.Choice();
    EXPECT_EQ(choice.folder, last.folder);
    EXPECT_EQ(choice.pattern, "*.dat");
    EXPECT_TRUE(choice.includeOutputs);
}
