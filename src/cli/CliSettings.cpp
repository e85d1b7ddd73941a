// Where convertor-cli finds its settings file, folders and logs.
#include "cli/CliSettings.h"

#include "runtime/FileSystem.h"
#include "session/SettingsStart.h"

void StartCliSettings(const std::string& cliExeName, TSettings& settings) {
    StartSettings(ExtractFilePath(cliExeName), std::string(kSharedSettingsName), UserEnvironment(),
                  settings);
}
