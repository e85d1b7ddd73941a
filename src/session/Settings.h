// The settings file beside the executable and the three folders it names.
#pragma once

#include <string>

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
/// defaults when it is missing. Raises EInOutError on a failed file operation;
/// `settings` then holds the defaults and the keys applied so far.
void LoadSettings(const std::string& exeName, TSettings& settings);

/// Reads the settings file `fileName` over the defaults that `settings`
/// holds, or writes it with them when it is missing. Raises EInOutError as
/// LoadSettings does.
void LoadSettingsFile(const std::string& fileName, TSettings& settings);
