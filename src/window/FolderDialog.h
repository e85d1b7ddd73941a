// The folder dialog of "Add folder...": the folder, the pattern that its
// files' names must match, and whether earlier outputs count.
#pragma once

#include "window/OpenDialog.h"

#include <QDialog>

#include <optional>
#include <string>

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;

class TFolderDialog : public QDialog {
public:
    /// The dialog over `parent`, its fields holding the `last` choice; its
    /// Browse button starts in the last folder, else in `initialDir`.
    TFolderDialog(QWidget* parent, const std::string& initialDir, const TFolderChoice& last = {});

    /// What the fields hold now.
    TFolderChoice Choice() const;

private:
    void Browse();
    void FolderEdited();

    std::string m_InitialDir;
    QLineEdit* m_Folder;
    QLineEdit* m_Pattern;
    QCheckBox* m_IncludeOutputs;
    QDialogButtonBox* m_Buttons;
    // The exact bytes of a folder chosen with Browse, whose shown text may
    // not give them back (a name that is no UTF-8); dropped once the user
    // edits the text.
    std::optional<std::string> m_ChosenBytes;
};
