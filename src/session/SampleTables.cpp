#include "session/SampleTables.h"

#include "runtime/FileCopy.h"
#include "runtime/FileSystem.h"
#include "runtime/FolderAccess.h"
#include "runtime/IoError.h"
#include "runtime/UniqueNames.h"
#include "session/TableFiles.h"

#include <cerrno>

namespace {

// Folders are made as the system makes new folders, for everyone the umask
// lets in.
constexpr unsigned kFolderMode = 0777;

// Removes the scratch folder `folder` (ending in "/") with the copies in it.
void RemoveScratchFolder(const std::string& folder) {
    for (const std::string& name : FindFiles(folder + "*"))
        RemoveFile(folder + name);
    RemoveEmptyFolder(folder);
}

void CopySamples(const std::string& samplesDir, const std::string& scratchDir) {
    for (const std::string& name : TableNames(samplesDir)) {
        if (FileExists(samplesDir + name))
            CopyFileNoReplace(samplesDir + name, scratchDir + name);
    }
}

} // namespace

std::string InstalledSampleTablesFolder(const std::string& programFolder) {
    std::string folder = programFolder;
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    // Worked out on the name alone: the executable's name is already free of
    // links, and the program folder need not exist for the name to be right.
    const std::string prefix = ExtractFilePath(folder);
    if (prefix.empty())
        return "";
    return prefix + "share/korvantile-convertor/tables/";
}

void MakeSampleTablesFolder(const std::string& samplesDir, const std::string& tablesDir) {
    std::string folder = tablesDir;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    const std::string parent = ExtractFilePath(folder);
    if (samplesDir.empty() || parent.empty())
        return;
    CreateDirsOrThrow(parent, kFolderMode);
    // Another start that lists the folder while this one fills it would see
    // it half filled, or empty: it is filled under a hidden name first.
    const std::string scratchFolder =
        CreateUniqueFolder(parent + "." + ExtractFileName(folder) + ".XXXXXX", kFolderMode);
    const std::string scratchDir = scratchFolder + "/";
    int renameError = 0;
    try {
        CopySamples(samplesDir, scratchDir);
        renameError = RenameNoReplace(scratchFolder, folder);
    } catch (...) {
        RemoveScratchFolder(scratchDir);
        throw;
    }
    if (renameError == 0)
        return;
    RemoveScratchFolder(scratchDir);
    // Taken: another start made the folder whole meanwhile.
    if (renameError != EEXIST && renameError != ENOTEMPTY)
        ThrowIoError(renameError, folder);
}
