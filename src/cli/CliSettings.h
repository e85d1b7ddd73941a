// Where convertor-cli finds its settings file, folders and logs: exactly
// where the window beside it finds them.
#pragma once

#include "session/Settings.h"

#include <string>

/// The window's executable, which lies beside `cliExeName`: the settings
/// file is named after it, so that both front ends share one.
std::string WindowExeName(const std::string& cliExeName);

/// Settles the folders as the window does at its start (LoadSettings, then
/// MakeFolders) for the program whose executable is `cliExeName`. Raises
/// what they raise. The one place where the command line's start-up follows
/// the window's: when the window's start changes, this follows it.
void StartCliSettings(const std::string& cliExeName, TSettings& settings);
