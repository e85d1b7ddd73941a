// --list-charsets and --make-table: tables for any pair of single-byte
// charsets, made from the system's converters, and the inverse of a table.
#pragma once

#include "cli/CliStreams.h"

#include <string>

/// Prints the single-byte charsets, one per line, sorted, with `aliases`
/// each followed by its other names ("CP1252: MS-ANSI, WINDOWS-1252"); the
/// exit status.
int RunListCharsets(const TCliStreams& streams, bool aliases = false);

/// Makes the table from `fromCharset` to `toCharset` and writes it to
/// standard output, or to the new file `output` when `toFile`; the exit
/// status: kExitUsage for a charset that is unknown or not single-byte,
/// kExitFailed when the file exists or cannot be written.
int RunMakeTable(const TCliStreams& streams, const std::string& fromCharset,
                 const std::string& toCharset, bool toFile, const std::string& output);

/// Writes the inverse of the table file `table` as RunMakeTable writes a
/// table; kExitUsage when the table does not load or maps bytes onto one.
int RunReverseTable(const TCliStreams& streams, const std::string& table, bool toFile,
                    const std::string& output);
