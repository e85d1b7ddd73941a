// "Add folder...": every file of a folder tree joins the list of files by the
// rules of Add file (existing regular files, each name once, in the list's
// order). Reached from the file list's context menu, Ctrl+Shift+A, and
// folders dropped onto the window.
#include "window/ListBoxes.h"
#include "window/MainWindow.h"
#include "window/OpenDialog.h"

#include "batch/FolderFiles.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

namespace {

// Folders named one a line in the message; more would not fit a box.
constexpr std::size_t kProblemsShown = 10;

std::string AddedText(int added) {
    if (added == 0)
        return "No file added";
    return std::to_string(added) + (added == 1 ? " file added" : " files added");
}

std::string ProblemsText(const std::vector<TFolderProblem>& problems) {
    std::string text = problems.size() == 1
                           ? "A folder could not be read; its files were not added:"
                           : "Some folders could not be read; their files were not added:";
    for (std::size_t i = 0; i < problems.size() && i < kProblemsShown; ++i)
        text += "\n" + problems[i].folder + ": " + problems[i].reason;
    if (problems.size() > kProblemsShown)
        text += "\nand " + std::to_string(problems.size() - kProblemsShown) + " more";
    return text;
}

// Shows the wait cursor while it lives: a large tree takes a moment.
class TWaitCursor {
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace

void TfrmMain::SetUpFileListMenu() {
    LBFiles->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LBFiles, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        ShowErrors(*m_ErrorBox, [&] { ShowFileListMenu(position); });
    });
    auto* addFolderKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), this);
    connect(addFolderKey, &QShortcut::activated, this,
            [this] { ShowErrors(*m_ErrorBox, [this] { AddFolderClick(); }); });
}

void TfrmMain::ShowFileListMenu(const QPoint& position) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuFiles"));
    QAction* addFile = menu.addAction(tr("&Add file..."));
    QAction* addFolder = menu.addAction(tr("Add &folder...\tCtrl+Shift+A"));
    menu.addSeparator();
    QAction* remove = menu.addAction(tr("&Remove file"));
    QAction* clear = menu.addAction(tr("&Clear list"));
    menu.addSeparator();
    QAction* undo = menu.addAction(tr("&Move this run's copies to the Trash\tCtrl+Z"));
    undo->setEnabled(btnUndoRun->isEnabled());
    addFile->setEnabled(btnAdd->isEnabled());
    addFolder->setEnabled(btnAdd->isEnabled());
    remove->setEnabled(btnRemove->isEnabled());
    clear->setEnabled(btnClear->isEnabled());
    // The chosen item runs after the menu has closed, so that its dialog
    // does not open under a closing menu.
    const QAction* chosen = menu.exec(LBFiles->viewport()->mapToGlobal(position));
    if (chosen == addFile)
        btnAddClick();
    else if (chosen == addFolder)
        AddFolderClick();
    else if (chosen == remove)
        btnRemoveClick();
    else if (chosen == clear)
        btnClearClick();
    else if (chosen == undo)
        UndoRunClick();
}

void TfrmMain::AddFolderClick() {
    // As Add file: not without tables, not during a run.
    if (!btnAdd->isEnabled())
        return;
    TFolderChoice last;
    last.folder = m_State.addFolder.toStdString();
    if (!m_State.addFolderPattern.isEmpty())
        last.pattern = m_State.addFolderPattern.toStdString();
    last.includeOutputs = m_State.addFolderOutputs;
    std::optional<TFolderChoice> choice = OpenDialog1->ExecuteFolder(m_Settings.WorkingDir, last);
    if (!choice)
        return;
    // Offered again at the next Add folder, also after a restart.
    m_State.addFolder = QByteArray::fromStdString(choice->folder);
    m_State.addFolderPattern = QString::fromStdString(choice->pattern);
    m_State.addFolderOutputs = choice->includeOutputs;
    SaveState();
    // An output folder inside the tree holds copies, not files to convert.
    const std::string skip =
        m_State.outputFolder.isEmpty() ? "" : m_State.outputFolder.toStdString() + "/";
    AddFolderFiles({choice->folder}, {choice->pattern, choice->includeOutputs, skip}, {});
}

void TfrmMain::AddFolderFiles(const std::vector<std::string>& folders,
                              const TFolderFilesOptions& options, std::vector<std::string> files) {
    std::vector<TFolderProblem> problems;
    {
        TWaitCursor wait;
        // The trees are walked off the window's thread.
        std::optional<TFolderTree> found = m_FileWork.Run<TFolderTree>(
            folders.empty() ? std::string() : folders.front(), [folders, options] {
                TFolderTree all;
                for (const std::string& folder : folders) {
                    TFolderTree tree = FindFolderFiles(folder, options);
                    all.files.insert(all.files.end(), std::make_move_iterator(tree.files.begin()),
                                     std::make_move_iterator(tree.files.end()));
                    all.problems.insert(all.problems.end(), tree.problems.begin(),
                                        tree.problems.end());
                }
                return all;
            });
        // The window is closing.
        if (!found)
            return;
        files.insert(files.end(), std::make_move_iterator(found->files.begin()),
                     std::make_move_iterator(found->files.end()));
        problems = std::move(found->problems);
        const int before = LBFiles->count();
        AddSortedNames(*LBFiles, files);
        SetCaption(lblRes2, AddedText(LBFiles->count() - before));
        lblRes2->show();
    }
    if (!problems.empty())
        m_ErrorBox->Show(ErrorBoxText(ProblemsText(problems)));
}
