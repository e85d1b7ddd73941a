// The C library's local time and its locale's date and time forms (LC_TIME),
// so that the rest of the program names none of its calls.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

/// The local date and time now.
std::tm LocalTimeNow();

/// The current locale's date form as a strftime format; empty when the locale
/// names none.
std::string LocaleDateForm();

/// The current locale's time form as a strftime format; empty when the locale
/// names none.
std::string LocaleTimeForm();

/// `time` written by the strftime format `form`, in the current locale. The
/// weekday and the day of the year are worked out from the date, so a time
/// filled in by hand need not carry them. Empty for an empty form.
std::string FormattedDateTime(const std::tm& time, std::string_view form);
