#include "batch/BatchSummary.h"

std::string SummaryText(const TBatchSummary& summary) {
    std::string text =
        std::to_string(summary.done) + " done, " + std::to_string(summary.failed) + " failed, ";
    // A count that only a rare choice of the user makes shows only when it
    // happened.
    if (summary.abandoned > 0)
        text += std::to_string(summary.abandoned) + " abandoned, ";
    return text + std::to_string(summary.aborted) + " aborted; session log " + summary.logFileName;
}
