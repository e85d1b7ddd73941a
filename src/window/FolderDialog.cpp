/*
 * Lets the user name a folder, by typing or through a nested folder dialog, with a name pattern
 * and a check box beside it. The folder is held in two forms: the text on show and, when it came
 * from the last choice or from Browse, its exact bytes. Choice prefers the bytes, and typing drops
 * them, so what it returns follows whichever came last.
 */
#include "window/FolderDialog.h"

#include "window/DialogFit.h"
#include "window/FileUrls.h"
#include "window/LegacyText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFolderDialog::TFolderDialog(QWidget* parent, const std::string& initialDir,
                             const TFolderChoice& last)
    : QDialog(parent), m_InitialDir(last.folder.empty() ? initialDir : last.folder) {
    setObjectName(QStringLiteral("dlgAddFolder"));
    setWindowTitle(tr("Add folder"));
    m_Folder = new QLineEdit(this);
    m_Folder->setObjectName(QStringLiteral("edtFolder"));
    m_Folder->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
    auto* browse = new QPushButton(tr("&Browse..."), this);
    browse->setObjectName(QStringLiteral("btnBrowse"));
    // Buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // Browse instead of Add.
    browse->setAutoDefault(false);
    browse->setAccessibleDescription(tr("Chooses the folder in a folder dialog"));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_Folder);
    folderRow->addWidget(browse);
    m_Pattern = new QLineEdit(QStringLiteral("*"), this);
    m_Pattern->setObjectName(QStringLiteral("edtPattern"));
    m_Pattern->setToolTip(tr("\"*\" stands for any characters; letters match without regard to "
                             "case. Every folder below is searched."));
    m_IncludeOutputs = new QCheckBox(tr("&Include earlier outputs (C<n>_ names)"), this);
    m_IncludeOutputs->setObjectName(QStringLiteral("chkIncludeOutputs"));
    m_Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_Buttons->button(QDialogButtonBox::Ok)->setText(tr("&Add"));
    m_Buttons->button(QDialogButtonBox::Ok)->setEnabled(false);

    auto* form = new QFormLayout(this);
    auto* folderLabel = new QLabel(tr("&Folder:"), this);
    // This row's field is a layout, not a single widget, so the label must be told which widget
    // its Alt key reaches.
    folderLabel->setBuddy(m_Folder);
    form->addRow(folderLabel, folderRow);
    auto* patternLabel = new QLabel(tr("File &names:"), this);
    patternLabel->setBuddy(m_Pattern);
    form->addRow(patternLabel, m_Pattern);
    form->addRow(m_IncludeOutputs);
    form->addRow(m_Buttons);

    connect(browse, &QPushButton::clicked, this, &TFolderDialog::Browse);
    // textEdited comes from the user's typing only, not from setText. With textChanged, the
    // setText in Browse would drop the bytes stored just before it.
    connect(m_Folder, &QLineEdit::textEdited, this, &TFolderDialog::FolderEdited);
    connect(m_Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (!last.folder.empty()) {
        // Kept as bytes, as Browse keeps a folder: its name may be no text.
        m_ChosenBytes = last.folder;
        m_Folder->setText(LegacyText(last.folder));
    }
    // An empty last pattern leaves the "*" set above.
    if (!last.pattern.empty())
        m_Pattern->setText(QString::fromStdString(last.pattern));
    m_IncludeOutputs->setChecked(last.includeOutputs);
    // The setText above raises no textEdited, so the button's state is worked out here once more.
    m_Buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_Folder->text().isEmpty());
    FitDialogToScreen(*this);
}

TFolderChoice TFolderDialog::Choice() const {
    TFolderChoice choice;
    choice.folder =
        m_ChosenBytes ? *m_ChosenBytes : QFile::encodeName(m_Folder->text()).toStdString();
    choice.pattern = m_Pattern->text().toStdString();
    choice.includeOutputs = m_IncludeOutputs->isChecked();
    return choice;
}

void TFolderDialog::Browse() {
    QFileDialog dialog(this);
    // m_InitialDir is set only in the constructor, so each Browse starts there, even after another
    // folder was chosen.
    dialog.setDirectory(QFile::decodeName(QByteArray::fromStdString(m_InitialDir)));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    FitDialogToScreen(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedUrls().isEmpty())
        return;
    // As a URL, for the same reason as the file-open dialog: the bytes of a
    // name that is no valid text.
    std::optional<std::string> name = LocalFileName(dialog.selectedUrls().front());
    // A URL that names no local file, such as one on another host, leaves the earlier folder in
    // place.
    if (!name)
        return;
    m_ChosenBytes = *name;
    m_Folder->setText(LegacyText(*name));
    m_Buttons->button(QDialogButtonBox::Ok)->setEnabled(true);
}

void TFolderDialog::FolderEdited() {
    // Without the reset, Choice would go on returning the folder held before the edit.
    m_ChosenBytes.reset();
    m_Buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_Folder->text().isEmpty());
}
