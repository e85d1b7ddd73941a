// The file-open dialog of "Add file" and the folder dialog of "Add folder...",
// behind a seam that tests replace.
#pragma once

#include <QObject>

#include <optional>
#include <string>
#include <vector>

class QWidget;

/// What the user chose in the folder dialog.
struct TFolderChoice {
    /// The folder's full name, as bytes.
    std::string folder;
    /// The pattern that its files' names must match.
    std::string pattern = "*";
    /// Whether earlier outputs (C<n>_ names) are taken too.
    bool includeOutputs = false;
};

/// Asks the user for files and folders to convert.
class TOpenDialog : public QObject {
public:
    using QObject::QObject;
    /// Runs the dialog from the folder `initialDir`, letting the user choose
    /// several files, each of which must exist. The chosen full names in the
    /// dialog's order, or nothing when the user cancelled.
    virtual std::optional<std::vector<std::string>> Execute(const std::string& initialDir) = 0;
    /// Runs the folder dialog, its fields holding the `last` choice, whose
    /// folder chooser starts in `initialDir` when there is no last folder.
    /// The choice, or nothing when the user cancelled.
    virtual std::optional<TFolderChoice> ExecuteFolder(const std::string& initialDir,
                                                       const TFolderChoice& last) = 0;
};

/// The real dialog: Qt's file-open dialog, modal over `parent`.
class TFileOpenDialog : public TOpenDialog {
public:
    explicit TFileOpenDialog(QWidget* parent);
    std::optional<std::vector<std::string>> Execute(const std::string& initialDir) override;
    std::optional<TFolderChoice> ExecuteFolder(const std::string& initialDir,
                                               const TFolderChoice& last) override;

private:
    QWidget* m_Parent;
};
