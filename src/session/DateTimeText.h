// The date and time as the session log writes them, in the user's locale.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

/// The locale's date form, then a blank and its time form; the time is left
/// out at exactly 00:00:00.
std::string DateTimeText(const std::tm& time);

/// DateTimeText with the date and time forms given as strftime formats
/// instead of the locale's; an empty date form means month/day/two-digit year
/// without leading zeros ("m/d/yy"), an empty time form "%H:%M:%S".
std::string DateTimeText(const std::tm& time, std::string_view dateForm, std::string_view timeForm);
