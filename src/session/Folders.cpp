// Making the three folders of the settings, parents first.
#include "session/Folders.h"

#include "runtime/FileSystem.h"
#include "runtime/FolderAccess.h"
#include "runtime/IoError.h"

namespace {

// Folders are made as the system makes new folders, for everyone the umask
// lets in.
constexpr unsigned kFolderMode = 0777;

} // namespace

bool MakeFolder(std::string name) {
    if (name.empty())
        throw ECreateDirectoryError();
    try {
        if (!MakeFolderPath(name, kFolderMode))
            throw ECreateDirectoryError();
        return true;
    } catch (const EInOutError&) {
        return false;
    }
}

void MakeFolders(const TSettings& settings) {
    for (const std::string* prefix :
         {&settings.TablesDir, &settings.WorkingDir, &settings.LogsDir}) {
        // A folder that cannot be made shows at its first use instead.
        if (!DirectoryExists(*prefix))
            MakeFolder(*prefix);
    }
}
