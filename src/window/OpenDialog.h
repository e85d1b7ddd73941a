// The file-open dialog of "Add file", behind a seam that tests replace.
#pragma once

#include <QObject>

#include <optional>
#include <string>
#include <vector>

class QWidget;

/// Asks the user for files to convert.
class TOpenDialog : public QObject {
public:
    using QObject::QObject;
    /// Runs the dialog from the folder `initialDir`, letting the user choose
    /// several files, each of which must exist. The chosen full names in the
    /// dialog's order, or nothing when the user cancelled.
    virtual std::optional<std::vector<std::string>> Execute(const std::string& initialDir) = 0;
};

/// The real dialog: Qt's file-open dialog, modal over `parent`.
class TFileOpenDialog : public TOpenDialog {
public:
    explicit TFileOpenDialog(QWidget* parent);
    std::optional<std::vector<std::string>> Execute(const std::string& initialDir) override;

private:
    QWidget* m_Parent;
};
