// --detect and --rank: which charset and language a file reads as, and which
// table makes readable text of it. Nothing is written and no session log is
// made.
#pragma once

#include "cli/CliStreams.h"

#include <cstddef>
#include <string>
#include <vector>

/// Prints the likeliest readings of each of `files` (the first
/// `sampleSize` bytes of each), "CHARSETS<tab>LANGUAGE<tab>SCORE" best
/// first, at most five a file unless `all`, each file's lines after a line
/// naming it when there are several files; the exit status: kExitFailed when a
/// file could not be read or does not look like text.
int RunDetect(const TCliStreams& streams, const std::vector<std::string>& files,
              std::size_t sampleSize, bool all);

/// Prints each table's output of the start of `file` ranked,
/// "TABLE<tab>SCORE<tab>READS AS" best first, with the file as it is as
/// "-"; the tables are `tableNames` (found as -t finds them in the folder
/// prefix `tablesDir`), or when none is given every table there. The exit
/// status: kExitUsage when a named table is missing, kExitFailed when the file
/// cannot be read or a table does not load (the others are still ranked).
int RunRank(const TCliStreams& streams, const std::string& file,
            const std::vector<std::string>& tableNames, const std::string& tablesDir,
            std::size_t sampleSize);
