// convertor-cli as a filter: standard input through a table to standard
// output, as tr would, with no session log and no progress.
#pragma once

#include "cli/CliStreams.h"

#include <string>

/// Converts everything on standard input of `streams` through the table
/// `tablePath` onto their standard output. Returns the exit status: 0, or 1 after an error
/// whose text went to standard error.
int RunFilter(const TCliStreams& streams, const std::string& tablePath);
