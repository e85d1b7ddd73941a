// Making the three folders of the settings, parents first.
#include "session/Settings.h"

#include "runtime/FileSystem.h"

bool MakeFolder(std::string name) {
    if (name.empty())
        throw ECreateDirectoryError();
    if (name.back() == '/')
        name.pop_back();
    // What is left of the root folder "/" is shorter than this and needs no
    // creating.
    if (name.size() < 3)
        return true;
    if (DirectoryExists(name))
        return true;
    const std::string parent = ExtractFilePath(name);
    if (parent == name)
        return true;
    if (!MakeFolder(parent))
        return false;
    return CreateDir(name);
}

void MakeFolders(const TSettings& settings) {
    for (const std::string* prefix :
         {&settings.TablesDir, &settings.WorkingDir, &settings.LogsDir}) {
        // A folder that cannot be made shows at its first use instead.
        if (!DirectoryExists(*prefix))
            MakeFolder(*prefix);
    }
}
