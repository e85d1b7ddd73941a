// What the window remembers between starts that the settings file does not
// hold: whether the preview is shown, its display charsets, and where
// converted copies go. Kept in the user's state folder (beside the program
// in portable mode); the settings file keeps its own keys only.
#pragma once

#include <QByteArray>
#include <QString>

#include <string>

struct TWindowState {
    bool previewShown = false;
    QString fromCharset;
    QString toCharset;
    /// The folder converted copies go into; empty for beside each file.
    QString outputFolder;
    /// Add folder's last choice: the folder's bytes, its pattern, and
    /// whether earlier outputs were taken.
    QByteArray addFolder;
    QString addFolderPattern;
    bool addFolderOutputs = false;
};

/// The state file: "convertor-state.ini" beside the executable `exeName` in
/// portable mode, else "window-state.ini" in
/// $XDG_STATE_HOME/korvantile-convertor/ (by default ~/.local/state/...);
/// empty when no home folder can be named.
QString WindowStateFile(const std::string& exeName, bool installed);

/// The state in `fileName`; the defaults for what it lacks or when it is
/// missing.
TWindowState LoadWindowState(const QString& fileName);

/// Writes `state` to `fileName`, making its folder; false when it cannot.
bool SaveWindowState(const QString& fileName, const TWindowState& state);
