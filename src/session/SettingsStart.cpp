#include "session/SettingsStart.h"

#include "runtime/FileSystem.h"
#include "runtime/FolderAccess.h"
#include "session/Folders.h"
#include "session/SampleTables.h"

namespace {

// The user's folders are private to the user, as the XDG rules ask.
constexpr unsigned kPrivateFolder = 0700;

TSettingsPlace StartPortable(const std::string& programFolder, const std::string& settingsName,
                             const TUserEnvironment& environment, TSettings& settings) {
    // The settings file's own name stands for the executable's: LoadSettings
    // replaces its extension with ".INI" again and takes its folder.
    const std::string fileName = programFolder + settingsName;
    LoadSettings(fileName, settings, environment);
    MakeFolders(settings);
    return {false, SettingsFileName(fileName)};
}

TSettingsPlace StartInstalled(const std::string& programFolder, const TUserEnvironment& environment,
                              TSettings& settings) {
    // Every folder is named before anything is made, so that a bad variable
    // leaves no trace.
    const std::string home = HomeFolder(environment);
    const std::string configDir = ConfigFolder(environment) + std::string(kUserFolderName);
    const std::string dataDir = DataFolder(environment) + std::string(kUserFolderName);
    const std::string fileName = configDir + std::string(kSharedSettingsName);
    // A home that is not there is told as such, rather than made (root may
    // make anything) or reported as some folder below it.
    CheckFolderExists(home);

    settings.TablesDir = dataDir + "Tables/";
    settings.WorkingDir = home;
    settings.LogsDir = dataDir + "Logs/";
    CreateDirsOrThrow(configDir, kPrivateFolder);
    // The defaults name the data folder; one that cannot be made is told
    // here rather than as a missing log later.
    if (!FileExists(fileName))
        CreateDirsOrThrow(dataDir, kPrivateFolder);
    LoadSettingsFile(fileName, settings, environment);
    // The samples are a first filling: a user who deleted them all chose an
    // empty folder, and does not get them back at the next start.
    if (!DirectoryExists(settings.TablesDir))
        MakeSampleTablesFolder(InstalledSampleTablesFolder(programFolder), settings.TablesDir);
    MakeFolders(settings);
    return {true, fileName};
}

} // namespace

bool InstalledLayout(const std::string& programFolder) {
    std::string folder = programFolder;
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    if (ExtractFileName(folder) != "bin")
        return false;
    const std::string prefix = ExtractFilePath(folder);
    return !prefix.empty() && DirectoryExists(prefix + "share/" + std::string(kUserFolderName));
}

bool PortableMode(const std::string& programFolder, const std::string& settingsName) {
    if (FileExists(programFolder + settingsName))
        return true;
    return !InstalledLayout(programFolder) && DirectoryWritable(programFolder);
}

TSettingsPlace StartSettings(const std::string& programFolder, const std::string& settingsName,
                             const TUserEnvironment& environment, TSettings& settings) {
    if (PortableMode(programFolder, settingsName))
        return StartPortable(programFolder, settingsName, environment, settings);
    return StartInstalled(programFolder, environment, settings);
}
