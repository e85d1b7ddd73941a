// The one integer syntax of the program (decimal with sign, or hexadecimal
// after "$", "x", "X", "0x", "0X"), and trimming of control characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// The value of `text` as a 32-bit signed integer, or nothing when the text is
/// not an integer of the syntax. Nothing is trimmed.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

/// `text` without the characters of codes 0 to 32 at either end.
std::string_view Trim(std::string_view text);
