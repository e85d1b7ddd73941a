// The start of a session, made the same way by both front ends: the settings
// and folders, then the session log with the tables found.
#pragma once

#include "session/Settings.h"
#include "session/SettingsStart.h"
#include "session/UserFolders.h"

#include <functional>
#include <string>
#include <vector>

class TSessionLog;

/// Settles the settings and folders of the front end whose executable is
/// `exeName`; in portable mode its settings file is `settingsName` beside
/// the executable. Raises what StartSettings raises; `settings` then holds
/// what was settled so far.
TSettingsPlace StartSessionSettings(const std::string& exeName, const std::string& settingsName,
                                    const TUserEnvironment& environment, TSettings& settings);

/// What a front end does with the tables found, before the log lists them.
using TShowTables = std::function<void(const std::vector<std::string>& names)>;

/// Opens this run's session log `log`: its header, then ListSessionTables.
/// Raises what the log raises, at that step.
void OpenSessionLog(TSessionLog& log, const std::string& tablesDir,
                    const TShowTables& showTables = {});

/// The tables of the folder prefix `tablesDir`, handed to `showTables` (when
/// given) and then written to the started log `log`, which is closed.
/// Raises what the log raises.
void ListSessionTables(TSessionLog& log, const std::string& tablesDir,
                       const TShowTables& showTables = {});
