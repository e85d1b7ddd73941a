// Where convertor-cli finds its settings file, folders and logs.
#include "cli/CliSettings.h"

#include "runtime/FileSystem.h"

std::string WindowExeName(const std::string& cliExeName) {
    return ExtractFilePath(cliExeName) + "convertor";
}

void StartCliSettings(const std::string& cliExeName, TSettings& settings) {
    LoadSettings(WindowExeName(cliExeName), settings);
    MakeFolders(settings);
}
