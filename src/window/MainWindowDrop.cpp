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

// The dropped URLs that are existing regular files, and those that are
// folders.
TDropped DroppedNames(const QMimeData& data) {
    TDropped dropped;
    for (const QUrl& url : data.urls()) {
        std::optional<std::string> name = LocalFileName(url);
        if (name && RegularFileExists(*name))
            dropped.files.push_back(*name);
        else if (name && DirectoryExists(*name))
            dropped.folders.push_back(*name);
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
        TDropped dropped = DroppedNames(*event->mimeData());
        if (dropped.folders.empty())
            AddSortedNames(*LBFiles, dropped.files);
        else
            AddFolderFiles(dropped.folders, TFolderFilesOptions{}, std::move(dropped.files));
    });
}
