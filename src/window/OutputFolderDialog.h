// The choice of where converted copies go: beside each file, or into one
// folder.
#pragma once

#include <QDialog>

#include <optional>

class QLineEdit;
class QRadioButton;

class TOutputFolderDialog : public QDialog {
    Q_OBJECT

public:
    /// A dialog that starts with `folder` chosen (empty: beside each file);
    /// a relative folder typed in is taken from `workingDir`.
    TOutputFolderDialog(const QString& folder, const QString& workingDir, QWidget* parent);

    /// The folder chosen, as a full name; empty for beside each file.
    QString Folder() const;

    QRadioButton* rbBeside;
    QRadioButton* rbFolder;
    QLineEdit* edOutputFolder;

private:
    void Browse();
    void UpdateEnabled();

    QString m_WorkingDir;
};
