// The C library's local time and its locale's date and time forms.
#include "runtime/LocalTime.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

// Checks the current local time, the locale's date and time forms, and formatting by such a form.
// Tests that depend on names or forms set the "C" locale first, as the locale holds for the whole
// process.
TEST(LocalTime, NowIsTheLocalTimeOfNow) {
    const std::time_t before = std::time(nullptr);
    std::tm now = LocalTimeNow();
    const std::time_t after = std::time(nullptr);

    // Converted back to seconds, the time must lie between the two readings, so a second that
    // passes during the call does no harm.
    const std::time_t seconds = std::mktime(&now);
    EXPECT_LE(before, seconds);
    EXPECT_LE(seconds, after);
}

TEST(LocalTime, TheCLocaleNamesItsDateAndTimeForms) {
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    EXPECT_EQ(LocaleDateForm(), "%m/%d/%y");
    EXPECT_EQ(LocaleTimeForm(), "%H:%M:%S");
}

TEST(LocalTime, FormattedWorksOutTheWeekdayAndTheDayOfTheYear) {
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    std::tm time{}; // weekday and day of the year left at 0
    time.tm_year = 2026 - 1900;
    time.tm_mon = 11;
    time.tm_mday = 15;
    // 334 days precede December in 2026, and 15 more make 349.
    EXPECT_EQ(FormattedDateTime(time, "%A %j"), "Tuesday 349");
}

TEST(LocalTime, FormattedGivesTextsLongerThanTheFirstBuffer) {
    std::tm time{};
    time.tm_year = 2026 - 1900;
    time.tm_mday = 1;
    const std::string form(300, 'y');
    EXPECT_EQ(FormattedDateTime(time, form + "%Y"), form + "2026");
}

TEST(LocalTime, FormattedIsEmptyForAnEmptyForm) {
    // strftime returns 0 both for an empty result and for a buffer that is too small, so an empty
    // form needs care wherever a longer buffer is tried.
    EXPECT_EQ(FormattedDateTime(std::tm{}, ""), "");
}

} // namespace
