// The system's local clock.
#include "session/Clock.h"

std::tm TSystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}
