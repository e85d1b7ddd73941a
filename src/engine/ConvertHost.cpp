#include "engine/ConvertHost.h"

std::string ProgressText(std::int64_t count, std::int64_t total) {
    return std::to_string(count) + " of " + std::to_string(total) + " processed.";
}
