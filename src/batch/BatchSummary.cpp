#include "batch/BatchSummary.h"

std::string SummaryText(const TBatchSummary& summary) {
    return std::to_string(summary.done) + " done, " + std::to_string(summary.failed) + " failed, " +
           std::to_string(summary.aborted) + " aborted; session log " + summary.LogFileName;
}
