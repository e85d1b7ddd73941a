// --dry-run: what a run would do, found without writing anything.
#pragma once

#include "cli/CliStreams.h"
#include "cli/InputFiles.h"

#include <string>
#include <vector>

/// Reads each of `files` through the table `tablePath` and prints, a line
/// each, the copy it would get (in its output folder, numbered past the
/// names of the files before it) and how many of its bytes would change;
/// writes no file and no session log. A file that cannot be read is named
/// on standard error. The exit status: kExitFailed when one could not be read.
int RunDryRun(const TCliStreams& streams, const std::string& tablePath,
              const std::vector<TInputFile>& files, const std::string& outputDir);
