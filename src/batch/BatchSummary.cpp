#include "batch/BatchSummary.h"

std::string SummaryText(const TBatchSummary& summary) {
    return std::to_string(summary.Done) + " done, " + std::to_string(summary.Failed) + " failed, " +
           std::to_string(summary.Aborted) + " aborted; session log " + summary.LogFileName;
}
