// The system's local clock.
#include "session/Clock.h"

#include "runtime/LocalTime.h"

std::tm TSystemClock::Now() const {
    return LocalTimeNow();
}
