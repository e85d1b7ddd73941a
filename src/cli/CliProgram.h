// convertor-cli from its command line to its exit status.
#pragma once

#include "cli/CliStreams.h"

#include <string>
#include <vector>

// The exit statuses: integers, as main returns them.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitStopped = 130;

/// A run that a stop signal ended exits with this plus the signal's number.
inline constexpr int kSignalledBase = 128;

/// Runs convertor-cli, whose executable is `exeName`, with the command-line
/// arguments `args` (without the program's name) on `streams`; returns the
/// exit status.
int RunCli(const TCliStreams& streams, const std::string& exeName,
           const std::vector<std::string>& args);
