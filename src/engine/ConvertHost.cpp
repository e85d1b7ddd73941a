/*
 * Calls a host once per progress step and words the counts as text.
 */
#include "engine/ConvertHost.h"

void IConvertHost::ShowProgressUpTo(std::int64_t& count, std::int64_t end, std::int64_t total) {
    // From count 40 to end 100 this gives 64 and 96; count 32 starts at 64.
    for (std::int64_t next = (count / kProgressStep + 1) * kProgressStep; next <= end;
         next += kProgressStep) {
        count = next;
        ShowProgress(next, total);
        ProcessPendingEvents();
    }
    count = end;
}

std::string ProgressText(std::int64_t count, std::int64_t total) {
    return std::to_string(count) + " of " + std::to_string(total) + " processed.";
}
