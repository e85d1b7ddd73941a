// The C library's local time and its locale's date and time forms.
#include "runtime/LocalTime.h"

#include <langinfo.h>

#include <vector>

namespace {

// strftime gives 0 both for a buffer too small and for an empty result; the
// buffer grows from the first size up to the last, which keeps an
// always-empty form from looping forever.
constexpr std::size_t kFirstBufferSize = 128;
constexpr std::size_t kLastBufferSize = 64 * 1024;

// strftime reads the weekday and the day of the year for some forms; they
// are worked out here from the date.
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

} // namespace

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string LocaleDateForm() {
    return nl_langinfo(D_FMT);
}

std::string LocaleTimeForm() {
    return nl_langinfo(T_FMT);
}

std::string FormattedDateTime(const std::tm& time, std::string_view form) {
    if (form.empty())
        return {};
    const std::tm complete = WithWeekdayAndYearDay(time);
    const std::string format(form);
    for (std::size_t size = kFirstBufferSize; size <= kLastBufferSize; size *= 2) {
        std::vector<char> buffer(size);
        const std::size_t length = std::strftime(buffer.data(), size, format.c_str(), &complete);
        if (length > 0)
            return std::string(buffer.data(), length);
    }
    return {};
}
