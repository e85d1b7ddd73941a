// The choice of where converted copies go.
#include "window/OutputFolderDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Lets the user pick between two radio buttons and a folder field, and turns that state into one
// string. The constructor checks the button that matches the given folder, and UpdateEnabled then
// keeps the field usable only while the folder button is checked. Nothing is stored on OK: Folder
// works its answer out from the widgets whenever it is called.
TOutputFolderDialog::TOutputFolderDialog(const QString& folder, const QString& workingDir,
                                         QWidget* parent)
    : QDialog(parent), m_WorkingDir(workingDir) {
    setObjectName(QStringLiteral("dlgOutputFolder"));
    setWindowTitle(tr("Output folder"));
    rbBeside = new QRadioButton(tr("&beside each file"), this);
    rbBeside->setObjectName(QStringLiteral("rbBeside"));
    rbFolder = new QRadioButton(tr("&into this folder:"), this);
    rbFolder->setObjectName(QStringLiteral("rbFolder"));
    edOutputFolder = new QLineEdit(folder, this);
    edOutputFolder->setObjectName(QStringLiteral("edOutputFolder"));
    edOutputFolder->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    auto* browse = new QPushButton(tr("..."), this);
    browse->setObjectName(QStringLiteral("btnBrowseOutput"));
    browse->setToolTip(tr("Choose the folder"));
    // Otherwise Enter in the folder field could press this button instead of OK.
    browse->setAutoDefault(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Write converted copies:"), this), 0, 0, 1, 3);
    grid->addWidget(rbBeside, 1, 0, 1, 3);
    grid->addWidget(rbFolder, 2, 0);
    grid->addWidget(edOutputFolder, 2, 1);
    grid->addWidget(browse, 2, 2);
    grid->addWidget(buttons, 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    (folder.isEmpty() ? rbBeside : rbFolder)->setChecked(true);
    // Connected after the first setChecked, which therefore does not reach UpdateEnabled; the call
    // at the end sets the starting state.
    connect(rbFolder, &QRadioButton::toggled, this, &TOutputFolderDialog::UpdateEnabled);
    connect(browse, &QPushButton::clicked, this, &TOutputFolderDialog::Browse);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    UpdateEnabled();
}

QString TOutputFolderDialog::Folder() const {
    const QString typed = edOutputFolder->text().trimmed();
    // A blank field counts as beside each file, even with the folder button checked.
    if (!rbFolder->isChecked() || typed.isEmpty())
        return {};
    // A full name passes through, only tidied; with the working folder /home/u, "../out/" gives
    // "/home/out".
    return QDir::cleanPath(QDir(m_WorkingDir).absoluteFilePath(typed));
}

void TOutputFolderDialog::Browse() {
    const QString start = edOutputFolder->text().isEmpty() ? m_WorkingDir : Folder();
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Output folder"), start);
    if (chosen.isEmpty())
        return;
    edOutputFolder->setText(chosen);
    // If the button was off, this also enables the field through toggled.
    rbFolder->setChecked(true);
}

void TOutputFolderDialog::UpdateEnabled() {
    edOutputFolder->setEnabled(rbFolder->isChecked());
    // Comes after the enabling, as a disabled field takes no focus.
    if (rbFolder->isChecked())
        edOutputFolder->setFocus();
}
