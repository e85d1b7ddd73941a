// What a batch run did, summed up at its end for the user.
#pragma once

#include <string>

struct TBatchSummary {
    /// Files converted with the result "Done".
    int done = 0;
    /// Files converted with any other result.
    int failed = 0;
    /// Files whose conversion the user abandoned.
    int abandoned = 0;
    /// Files left alone after a stop.
    int aborted = 0;
    /// The full name of the session log that holds the run's entries.
    std::string logFileName;
};

/// "<d> done, <f> failed, <a> aborted; session log <name>", with
/// "<n> abandoned, " before the aborted count when the user abandoned a file.
std::string SummaryText(const TBatchSummary& summary);
