// Runs convertor-cli inside the test program: its entry called on streams of
// the test's own, in the working folder of the run. Runs on an emulator too,
// which cannot start the built program as a process.
#pragma once

#include "CliRunner.h"

#include <string>
#include <vector>

/// True when `streams` can be given to the command line inside the test
/// program; closed streams, a pipe without reader, a size limit and another
/// user need a process of its own.
bool RunsInProcess(const TStreams& streams);

/// Runs convertor-cli's entry as the executable `exeName` with `args` in the
/// current folder `workDir` on `streams` (RunsInProcess must hold for them):
/// standard error on a terminal is a capture file that the command line is
/// told is a terminal (of unknown width).
TCliResult RunInProcess(const std::string& exeName, const std::vector<std::string>& args,
                        const std::string& workDir, const TStreams& streams = {});
