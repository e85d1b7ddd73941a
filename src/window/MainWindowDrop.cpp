// Files dropped onto the window from a file manager join the list of files
// by the rules of Add file: existing regular files only, each name once, in
// the list's order.
#include "runtime/FileSystem.h"
#include "window/FileUrls.h"
#include "window/ListBoxes.h"
#include "window/MainWindow.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>

namespace {

// The names of the dropped URLs that are existing regular files.
std::vector<std::string> DroppedFiles(const QMimeData& data) {
    std::vector<std::string> names;
    for (const QUrl& url : data.urls()) {
        std::optional<std::string> name = LocalFileName(url);
        if (name && RegularFileExists(*name))
            names.push_back(*name);
    }
    return names;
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
    ShowErrors(*m_ErrorBox, [&] { AddSortedNames(*LBFiles, DroppedFiles(*event->mimeData())); });
}
