// The date and time as the session log writes them, in the user's locale.
#include "session/DateTimeText.h"

#include <langinfo.h>

#include <vector>

namespace {

constexpr std::string_view kDefaultTimeForm = "%H:%M:%S";

// strftime reads the weekday and the day of the year for some forms; a time
// filled in by hand need not carry them, so they are worked out here.
std::tm WithWeekdayAndYearDay(const std::tm& time) {
    std::tm normalised = time;
    normalised.tm_isdst = 0;
    const std::time_t seconds = timegm(&normalised);
    std::tm result = time;
    if (seconds != static_cast<std::time_t>(-1)) {
        result.tm_wday = normalised.tm_wday;
        result.tm_yday = normalised.tm_yday;
    }
    return result;
}

std::string Formatted(const std::tm& time, std::string_view form) {
    if (form.empty())
        return {};
    const std::string format(form);
    // strftime gives 0 both for a buffer too small and for an empty result;
    // the size limit keeps an always-empty form from looping forever.
    for (std::size_t size = 128; size <= 64 * 1024; size *= 2) {
        std::vector<char> buffer(size);
        const std::size_t length = std::strftime(buffer.data(), size, format.c_str(), &time);
        if (length > 0)
            return std::string(buffer.data(), length);
    }
    return {};
}

// "m/d/yy": month and day without leading zeros, the year in two digits.
std::string ShortUsDate(const std::tm& time) {
    const int year = ((time.tm_year + 1900) % 100 + 100) % 100;
    std::string text = std::to_string(time.tm_mon + 1) + "/" + std::to_string(time.tm_mday) + "/";
    if (year < 10)
        text += '0';
    return text + std::to_string(year);
}

} // namespace

std::string DateTimeText(const std::tm& time, std::string_view dateForm,
                         std::string_view timeForm) {
    const std::tm complete = WithWeekdayAndYearDay(time);
    std::string text = dateForm.empty() ? ShortUsDate(complete) : Formatted(complete, dateForm);
    if (time.tm_hour == 0 && time.tm_min == 0 && time.tm_sec == 0)
        return text;
    return text + " " + Formatted(complete, timeForm.empty() ? kDefaultTimeForm : timeForm);
}

std::string DateTimeText(const std::tm& time) {
    return DateTimeText(time, nl_langinfo(D_FMT), nl_langinfo(T_FMT));
}
