#include "window/OpenDialog.h"

#include "window/DialogFit.h"
#include "window/FileUrls.h"
#include "window/FolderDialog.h"

#include <QFile>
#include <QFileDialog>
#include <QWidget>

TFileOpenDialog::TFileOpenDialog(QWidget* parent) : TOpenDialog(parent), m_Parent(parent) {}

std::optional<std::vector<std::string>> TFileOpenDialog::Execute(const std::string& initialDir) {
    QFileDialog dialog(m_Parent);
    dialog.setDirectory(QFile::decodeName(QByteArray::fromStdString(initialDir)));
    // Several files at once, each of which must exist; no filter, so every
    // file is shown.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    FitDialogToScreen(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // As URLs: a platform dialog that lists names which are no valid text
    // (a Latin-1 name in a UTF-8 system) returns them percent-encoded, byte
    // for byte.
    std::vector<std::string> names;
    for (const QUrl& url : dialog.selectedUrls())
        if (std::optional<std::string> name = LocalFileName(url))
            names.push_back(*name);
    return names;
}

std::optional<TFolderChoice> TFileOpenDialog::ExecuteFolder(const std::string& initialDir,
                                                            const TFolderChoice& last) {
    TFolderDialog dialog(m_Parent, initialDir, last);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}
