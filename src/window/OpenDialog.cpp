#include "window/OpenDialog.h"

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
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    std::vector<std::string> names;
    for (const QString& name : dialog.selectedFiles())
        names.push_back(QFile::encodeName(name).toStdString());
    return names;
}
