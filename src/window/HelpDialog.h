// The program's help page, opened by F1 or the window's context menu: what
// tables are, how a run names its copies, where the settings, tables and
// logs lie (links that open their folders) and the keys; and the About box.
#pragma once

#include "window/FileViewer.h"

#include <QDialog>

#include <functional>
#include <string>

class QPushButton;
class QTextBrowser;

/// The places the help page names.
struct THelpPlaces {
    /// The settings file's full name.
    std::string settingsFile;
    /// The tables and logs folder prefixes.
    std::string tablesDir;
    std::string logsDir;
};

class THelpDialog : public QDialog {
    Q_OBJECT

public:
    /// The page for `places`; its folder links open through `viewer`.
    THelpDialog(QWidget* parent, const THelpPlaces& places, IFileViewer& viewer);

    /// Runs with a message when a folder cannot be opened.
    std::function<void(const std::string& message)> onError;

    QTextBrowser* Page;
    QPushButton* btnAbout;
    QPushButton* btnClose;

private:
    void OpenPlace(const QUrl& link);

    THelpPlaces m_Places;
    IFileViewer& m_Viewer;
};

/// Opens the About box over `parent`: the version, the licence and the
/// copyright.
void ShowAbout(QWidget* parent);
