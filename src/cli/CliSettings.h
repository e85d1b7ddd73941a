// Where convertor-cli finds its settings file, folders and logs: exactly
// where the window beside it finds them.
#pragma once

#include "session/Settings.h"

#include <string>

/// Settles the folders as the window does at its start, for the program
/// whose executable is `cliExeName`: the window's settings file, convertor.INI,
/// beside it in portable mode, or the user's in installed mode. Raises what
/// the window's start raises.
void StartCliSettings(const std::string& cliExeName, TSettings& settings);
