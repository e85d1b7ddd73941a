// What convertor-cli prints of each file of a run: the result line on
// standard output, naming the output the file was given, or a JSON line for
// scripts; a failure's reason on standard error; and the run's own JSON line.
#pragma once

#include "batch/BatchHost.h"
#include "batch/BatchSummary.h"
#include "cli/InputFiles.h"
#include "cli/JsonLines.h"

#include <optional>
#include <string>

/// The output `outputName` of `file` as the user would name it: beside the
/// input, the folder part of the name as given and the output's own file
/// name ("data/C1_a.txt" for "data/a.txt"); elsewhere, its full name.
std::string OutputShown(const TInputFile& file, const std::string& outputName);

/// "a.txt -> C1_a.txt: Done": the input as given, the output kept if any,
/// and the result: "Done" or "Done (no byte changed)", or the session log's
/// text of a failure; escaped for a terminal.
std::string ResultLine(const TInputFile& file, const TFileResult& result);

/// "a.txt: C1_a.txt: write failed: No space left on device (4096 bytes
/// written)": why the file failed, the file at fault named unless it is the
/// input itself; escaped for a terminal. Empty after a success.
std::string FailureReason(const TInputFile& file, const TFileResult& result);

/// The file's JSON line: type "file", input, output (null when none was
/// kept), result (the log's text), reason (null after "Done"), failed_file,
/// bytes_written (null when no output was kept), changed.
TJsonObject FileJson(const TInputFile& file, const TFileResult& result);

/// The JSON line of a file left alone after a stop: result "aborted by
/// user", no output.
TJsonObject AbortedJson(const TInputFile& file);

/// The run's JSON line: type "run", the number of files and of each kind of
/// result, the session log's full name, and whether the run dealt with
/// every file (false when its session log failed).
TJsonObject RunJson(int files, const TBatchSummary& summary, const std::string& logFileName,
                    bool complete);
