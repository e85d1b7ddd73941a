// The date and time as the session log writes them, in the user's locale.
#include "session/DateTimeText.h"

#include "runtime/LocalTime.h"

namespace {

constexpr std::string_view kDefaultTimeForm = "%H:%M:%S";
constexpr int kTmYearBase = 1900; // std::tm counts years from 1900
constexpr int kYearsPerCentury = 100;

// "m/d/yy": month and day without leading zeros, the year in two digits.
std::string ShortUsDate(const std::tm& time) {
    const int year =
        ((time.tm_year + kTmYearBase) % kYearsPerCentury + kYearsPerCentury) % kYearsPerCentury;
    std::string text = std::to_string(time.tm_mon + 1) + "/" + std::to_string(time.tm_mday) + "/";
    if (year < 10)
        text += '0';
    return text + std::to_string(year);
}

} // namespace

std::string DateTimeText(const std::tm& time, std::string_view dateForm,
                         std::string_view timeForm) {
    std::string text = dateForm.empty() ? ShortUsDate(time) : FormattedDateTime(time, dateForm);
    if (time.tm_hour == 0 && time.tm_min == 0 && time.tm_sec == 0)
        return text;
    return text + " " + FormattedDateTime(time, timeForm.empty() ? kDefaultTimeForm : timeForm);
}

std::string DateTimeText(const std::tm& time) {
    return DateTimeText(time, LocaleDateForm(), LocaleTimeForm());
}
