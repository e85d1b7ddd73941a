// What the window remembers between starts beside the settings file.
#include "window/WindowState.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// The part before the slash becomes a section of the INI file. Loading and saving share these
// keys; changing one loses the value stored under the old key.
constexpr char kPreviewShown[] = "Preview/Shown";
constexpr char kFromCharset[] = "Preview/FromCharset";
constexpr char kToCharset[] = "Preview/ToCharset";
constexpr char kOutputFolder[] = "Output/Folder";
constexpr char kAddFolder[] = "AddFolder/Folder";
constexpr char kAddFolderPattern[] = "AddFolder/Pattern";
constexpr char kAddFolderOutputs[] = "AddFolder/IncludeOutputs";

} // namespace

// The result is only a path: nothing is created or checked here, and an empty result makes loading
// give defaults and saving return false.
QString WindowStateFile(const std::string& exeName, bool installed) {
    if (!installed)
        return QFileInfo(QString::fromStdString(exeName)).absolutePath() +
               QStringLiteral("/convertor-state.ini");
    QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative value is ignored, as the XDG rules ask.
    if (stateHome.isEmpty() || QDir::isRelativePath(stateHome)) {
        // With HOME as "/home/u" the state folder becomes "/home/u/.local/state". A relative HOME
        // is refused too, since the file would then depend on the current folder.
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty() || QDir::isRelativePath(home))
            return {};
        stateHome = home + QStringLiteral("/.local/state");
    }
    return stateHome + QStringLiteral("/korvantile-convertor/window-state.ini");
}

TWindowState LoadWindowState(const QString& fileName) {
    TWindowState state;
    if (fileName.isEmpty())
        return state;
    const QSettings file(fileName, QSettings::IniFormat);
    // A missing key gives false here and an empty string or byte array for the values without a
    // default.
    state.previewShown = file.value(kPreviewShown, false).toBool();
    state.fromCharset = file.value(kFromCharset).toString();
    state.toCharset = file.value(kToCharset).toString();
    state.outputFolder = file.value(kOutputFolder).toString();
    // Kept as bytes because a folder's name need not be valid text in any one encoding.
    state.addFolder = file.value(kAddFolder).toByteArray();
    state.addFolderPattern = file.value(kAddFolderPattern).toString();
    state.addFolderOutputs = file.value(kAddFolderOutputs, false).toBool();
    return state;
}

bool SaveWindowState(const QString& fileName, const TWindowState& state) {
    // mkpath also succeeds when the folder exists already, so only a folder that cannot be made
    // stops the save.
    if (fileName.isEmpty() || !QDir().mkpath(QFileInfo(fileName).absolutePath()))
        return false;
    QSettings file(fileName, QSettings::IniFormat);
    file.setValue(kPreviewShown, state.previewShown);
    file.setValue(kFromCharset, state.fromCharset);
    file.setValue(kToCharset, state.toCharset);
    file.setValue(kOutputFolder, state.outputFolder);
    file.setValue(kAddFolder, state.addFolder);
    file.setValue(kAddFolderPattern, state.addFolderPattern);
    file.setValue(kAddFolderOutputs, state.addFolderOutputs);
    // Writes the values now; otherwise they could wait until the object is destroyed, and status()
    // could not yet report a failed write.
    file.sync();
    return file.status() == QSettings::NoError;
}
