#include "session/SampleTables.h"

#include "runtime/FileCopy.h"
#include "runtime/FileSystem.h"
#include "session/TableFiles.h"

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

int SeedSampleTables(const std::string& samplesDir, const std::string& tablesDir) {
    if (samplesDir.empty() || !DirectoryExists(tablesDir) || !TableNames(tablesDir).empty())
        return 0;
    int copied = 0;
    for (const std::string& name : TableNames(samplesDir)) {
        if (FileExists(samplesDir + name) && CopyFileNoReplace(samplesDir + name, tablesDir + name))
            ++copied;
    }
    return copied;
}
