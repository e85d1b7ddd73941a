// convertor-cli as a filter: standard input through a table to standard
// output, as tr would, with no session log and no progress.
#pragma once

#include <string>

/// Converts everything on the descriptor `in` through the table `tablePath`
/// onto the descriptor `out`. Returns the exit status: 0, or 1 after an error
/// whose text went to standard error.
int RunFilter(const std::string& tablePath, int in, int out);
