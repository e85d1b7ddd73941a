// The system's local clock.
#include "session/Clock.h"

#include <gtest/gtest.h>

namespace {

// Reads the clock between two calls of time() and turns it back with mktime, which takes the
// fields as local time.
TEST(SystemClock, GivesTheLocalTimeOfNow) {
    const std::time_t before = std::time(nullptr);
    std::tm now = TSystemClock().Now();
    const std::time_t after = std::time(nullptr);

    const std::time_t seconds = std::mktime(&now);
    EXPECT_LE(before, seconds);
    EXPECT_LE(seconds, after);
}

} // namespace
