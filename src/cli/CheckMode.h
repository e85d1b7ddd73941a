// --check: the table checker's findings as GNU-style lines, and the test
// that stops a run whose table does not load before it starts.
#pragma once

#include "cli/CliStreams.h"

#include <string>
#include <vector>

/// Checks each of `tables` (found as -t finds a table, in the folder prefix
/// `tablesDir`) and prints "TABLE:LINE: error: ..." and "TABLE:LINE: warning:
/// ..." lines on standard output; kExitDone when every table loads, kExitFailed
/// when one does not.
int RunCheck(const TCliStreams& streams, const std::vector<std::string>& tables,
             const std::string& tablesDir);

/// Why the table file `path` does not load, with the line at fault and a
/// count of the other problems; empty when it loads.
std::string TableLoadProblemText(const std::string& path);

/// Tells on standard error that the table file `path` does not load, with
/// the line at fault, and returns kExitUsage; returns kExitDone, telling nothing,
/// when it loads.
int ReportTableLoadProblem(const TCliStreams& streams, const std::string& path);
