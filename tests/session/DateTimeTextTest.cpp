// The date-time text of the session log.
#include "session/DateTimeText.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

// Checks the text made from a std::tm, first with date and time forms passed in and then with
// those of the current locale. A table of rows feeds one parameterised test, while a separate test
// sets the "C" locale and passes the time alone. In both, a time of exactly midnight leaves just
// the date.
std::tm At(int year, int month, int day, int hour, int minute, int second) {
    std::tm time{};
    // std::tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11.
    // tm_wday stays 0, which is Sunday, so the row expecting Tue needs the weekday worked out from
    // the date.
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
}

// An empty dateForm or timeForm means that no form is given, and the row then expects the
// fallback, such as 1/5/07 for the date.
struct TFormCase {
    const char* name;
    std::tm time;
    const char* dateForm;
    const char* timeForm;
    const char* text;
};

const TFormCase kForms[] = {
    {"DateBlankTime", At(2026, 12, 15, 8, 5, 9), "%m/%d/%y", "%H:%M:%S", "12/15/26 08:05:09"},
    {"MidnightDropsTheTime", At(2026, 12, 15, 0, 0, 0), "%m/%d/%y", "%H:%M:%S", "12/15/26"},
    {"OneSecondPastMidnightKeepsIt", At(2026, 12, 15, 0, 0, 1), "%m/%d/%y", "%H:%M:%S",
     "12/15/26 00:00:01"},
    {"OneMinuteBeforeMidnight", At(2026, 12, 15, 23, 59, 59), "%m/%d/%y", "%H:%M:%S",
     "12/15/26 23:59:59"},
    {"TwelveHourClockWithMarker", At(2026, 1, 5, 20, 5, 9), "%d.%m.%Y", "%I:%M:%S %p",
     "05.01.2026 08:05:09 PM"},
    {"MarkerBeforeTheTime", At(2026, 1, 5, 9, 5, 9), "%Y-%m-%d", "%p %I:%M:%S",
     "2026-01-05 AM 09:05:09"},
    {"NoDateFormIsMonthDayTwoDigitYear", At(2007, 1, 5, 14, 30, 0), "", "%H:%M:%S",
     "1/5/07 14:30:00"},
    {"NoDateFormTwoDigitMonthAndDay", At(2026, 12, 25, 0, 0, 0), "", "%H:%M:%S", "12/25/26"},
    {"NoDateFormYear2000", At(2000, 3, 1, 0, 0, 0), "", "", "3/1/00"},
    {"NoTimeFormIsHoursMinutesSeconds", At(2026, 12, 15, 8, 5, 9), "%d/%m/%Y", "",
     "15/12/2026 08:05:09"},
    {"WeekdayWorkedOutFromTheDate", At(2026, 12, 15, 0, 0, 0), "%a %d %b %Y", "%H:%M:%S",
     "Tue 15 Dec 2026"},
};

class DateTimeTextForms : public ::testing::TestWithParam<TFormCase> {};

TEST_P(DateTimeTextForms, FollowsTheDateAndTimeForms) {
    const TFormCase& c = GetParam();
    EXPECT_EQ(DateTimeText(c.time, c.dateForm, c.timeForm), c.text);
}

INSTANTIATE_TEST_SUITE_P(Forms, DateTimeTextForms, ::testing::ValuesIn(kForms),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(DateTimeText, UsesTheCurrentLocalesForms) {
    // The "C" locale has the forms %m/%d/%y and %H:%M:%S, which fixes the expected text whatever
    // the machine's own settings are.
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    EXPECT_EQ(DateTimeText(At(2026, 12, 15, 8, 5, 9)), "12/15/26 08:05:09");
    EXPECT_EQ(DateTimeText(At(2026, 12, 15, 0, 0, 0)), "12/15/26");
}

} // namespace
