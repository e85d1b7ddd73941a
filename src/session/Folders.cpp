// Making the three folders of the settings, parents first.
#include "session/Folders.h"

#include "runtime/FileSystem.h"
#include "runtime/FolderAccess.h"
#include "runtime/IoError.h"
#include "session/LoggedName.h"

#include <string_view>
#include <utility>

namespace {

// Folders are made as the system makes new folders, for everyone the umask
// lets in.
constexpr unsigned kFolderMode = 0777;

// Makes the folder `prefix` that `key` names, with its parents. A failure
// names the folder, the key that named it and the reason: a folder that
// cannot be made would otherwise show only at its first use, as a log that
// cannot be created or a tables folder that lists nothing.
void MakeFolderOfKey(std::string_view key, const std::string& prefix) {
    const std::string start =
        "Cannot make the folder " + LoggedName(prefix) + " of " + std::string(key) + ": ";
    if (prefix.empty())
        throw ECreateDirectoryError("Cannot make the folder of " + std::string(key) +
                                    ": its value is empty");
    bool tried = false;
    try {
        tried = MakeFolderPath(prefix, kFolderMode);
    } catch (const EInOutError& error) {
        throw EInOutError(error.Code(), start + error.Reason(), error.SystemError(),
                          error.Reason());
    }
    if (!tried)
        throw ECreateDirectoryError(start + "a relative name needs a folder before it");
}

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
    for (const auto& [key, prefix] :
         {std::pair{kTablesKey, &settings.TablesDir}, std::pair{kWorkingKey, &settings.WorkingDir},
          std::pair{kLogsKey, &settings.LogsDir}}) {
        if (!DirectoryExists(*prefix))
            MakeFolderOfKey(key, *prefix);
    }
}
