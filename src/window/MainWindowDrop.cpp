// Files dropped onto the window from a file manager join the list of files
// by the rules of Add file: existing regular files only, each name once, in
// the list's order. A dropped folder adds the files under it, as Add folder
// does with its defaults.
#include "window/FileUrls.h"
#include "window/ListBoxes.h"
#include "window/MainWindow.h"

#include "batch/FolderFiles.h"
#include "runtime/FileSystem.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>

namespace {

struct TDropped {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

// The local file names of the dropped URLs; nothing on disk is looked at.
std::vector<std::string> DroppedNames(const QMimeData& data) {
    std::vector<std::string> names;
    for (const QUrl& url : data.urls())
        if (std::optional<std::string> name = LocalFileName(url))
            names.push_back(std::move(*name));
    return names;
}

// Of `names`, the existing regular files and the folders.
TDropped SortDropped(const std::vector<std::string>& names) {
    TDropped dropped;
    for (const std::string& name : names) {
        if (RegularFileExists(name))
            dropped.files.push_back(name);
        else if (DirectoryExists(name))
            dropped.folders.push_back(name);
    }
    return dropped;
}

} // namespace

bool TfrmMain::AcceptsDrop(const QMimeData* mime) const {
    // Refused whenever Add file cannot be used: no tables, or a run under way.
    return btnAdd->isEnabled() && mime != nullptr && mime->hasUrls();
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (AcceptsDrop(event->mimeData()))
        event->acceptProposedAction();
}

void TfrmMain::dragMoveEvent(QDragMoveEvent* event) {
    if (AcceptsDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TfrmMain::dropEvent(QDropEvent* event) {
    if (!AcceptsDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    ShowErrors(*m_ErrorBox, [&] {
        const std::vector<std::string> names = DroppedNames(*event->mimeData());
        if (names.empty())
            return;
        // What each name is, is asked off the window's thread: a dropped
        // file of a disk that hangs never freezes the window.
        std::optional<TDropped> sorted =
            m_FileWork.Run<TDropped>(names.front(), [names] { return SortDropped(names); });
        // The window is closing.
        if (!sorted)
            return;
        TDropped& dropped = *sorted;
        if (dropped.folders.empty())
            AddSortedNames(*LBFiles, dropped.files);
        else
            AddFolderFiles(dropped.folders, TFolderFilesOptions{}, std::move(dropped.files));
    });
}
