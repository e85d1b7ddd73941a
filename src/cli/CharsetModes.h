// --list-charsets and --make-table: tables for any pair of single-byte
// charsets, made from the system's converters.
#pragma once

#include "cli/CliStreams.h"

#include <string>

/// Prints the single-byte charsets, one per line, sorted; the exit status.
int RunListCharsets(const TCliStreams& streams);

/// Makes the table from `fromCharset` to `toCharset` and writes it to
/// standard output, or to the new file `output` when `toFile`; the exit
/// status: exUsage for a charset that is unknown or not single-byte,
/// exFailed when the file exists or cannot be written.
int RunMakeTable(const TCliStreams& streams, const std::string& fromCharset,
                 const std::string& toCharset, bool toFile, const std::string& output);
