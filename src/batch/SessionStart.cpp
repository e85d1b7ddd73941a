#include "batch/SessionStart.h"

#include "runtime/FileSystem.h"
#include "session/SessionLog.h"
#include "session/TableFiles.h"

TSettingsPlace StartSessionSettings(const std::string& exeName, const std::string& settingsName,
                                    const TUserEnvironment& environment, TSettings& settings) {
    return StartSettings(ExtractFilePath(exeName), settingsName, environment, settings);
}

void OpenSessionLog(TSessionLog& log, const std::string& tablesDir, const TShowTables& showTables) {
    log.StartSessionLog();
    ListSessionTables(log, tablesDir, showTables);
}

void ListSessionTables(TSessionLog& log, const std::string& tablesDir,
                       const TShowTables& showTables) {
    const std::vector<std::string> names = TableNames(tablesDir);
    // The tables are shown before they are logged, so that a log that cannot
    // be written still leaves them to choose from.
    if (showTables)
        showTables(names);
    log.LogTableList(names);
}
