/*
 * Rounds a stretch's end down to its last report.
 */
#include "batch/ProgressReport.h"

#include "engine/ConvertHost.h"

std::int64_t TProgressReport::Take(std::int64_t from, std::int64_t end, std::int64_t fileTotal) {
    const std::int64_t last = end / kProgressStep * kProgressStep;
    // An earlier report stays: with steps of 32, 70 to 90 gives 64.
    if (last <= from)
        return from;
    count = last;
    total = fileTotal;
    return last;
}
