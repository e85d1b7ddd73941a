// The settings file beside the executable and the three folders it names.
#pragma once

#include "session/UserFolders.h"

#include <string>
#include <string_view>

/// The keys of the settings file, each naming the folder of one prefix.
inline constexpr std::string_view kTablesKey = "TablesDirectory";
inline constexpr std::string_view kWorkingKey = "WorkingDirectory";
inline constexpr std::string_view kLogsKey = "LogsDirectory";

/// The folder prefixes; each normally ends with "/" and names are appended
/// to it directly.
struct TSettings {
    std::string TablesDir;
    std::string WorkingDir;
    std::string LogsDir;
};

/// The settings file's name for the executable `exeName`: its extension
/// replaced by ".INI", or ".INI" appended when it has none.
std::string SettingsFileName(const std::string& exeName);

/// Reads the settings file of the executable `exeName`, or writes it with the
/// defaults when it is missing. A relative value names a folder beside the
/// settings file, and a leading "~/" the home folder of `environment`.
/// Raises EInOutError naming the file and the system's reason on a failed
/// file operation, and ESettingsValueError naming the key for a value that
/// no folder name can hold; `settings` then holds the defaults and the keys
/// applied so far.
void LoadSettings(const std::string& exeName, TSettings& settings,
                  const TUserEnvironment& environment = UserEnvironment());

/// Reads the settings file `fileName` over the defaults that `settings`
/// holds, or writes it with them when it is missing. Raises as LoadSettings
/// does.
void LoadSettingsFile(const std::string& fileName, TSettings& settings,
                      const TUserEnvironment& environment = UserEnvironment());
