// The date and time as the session log writes them, in the user's locale.
#pragma once

#include <ctime>
#include <string>

/// The locale's date form, then a blank and its time form; the time is left
/// out at exactly 00:00:00.
std::string DateTimeText(const std::tm& time);
