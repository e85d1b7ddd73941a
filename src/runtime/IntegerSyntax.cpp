// The one integer syntax of the program, and trimming of control characters.
#include "runtime/IntegerSyntax.h"

#include <limits>

namespace {

// A hexadecimal number is a 32-bit pattern: at most 8 digits after leading zeros.
constexpr int kMaxHexDigits = 8;
constexpr std::int64_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();
// The greatest value that a minus sign may stand before.
constexpr std::int64_t kMaxNegatedInt32 =
    -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min());
// Trimming takes away the characters of codes 0 to 32: the controls and the blank.
constexpr unsigned char kLastTrimmedCode = ' ';

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> ParseHex(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (char c : digits) {
        int digit = HexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        if (value != 0 || digit != 0)
            ++significant;
        if (significant > kMaxHexDigits)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    // The digits are a 32-bit pattern: $FFFFFFFF is -1.
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ParseDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    const std::int64_t limit = negative ? kMaxNegatedInt32 : kMaxInt32;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X"))
        return ParseHex(text.substr(2));
    if (text.starts_with("$") || text.starts_with("x") || text.starts_with("X"))
        return ParseHex(text.substr(1));
    return ParseDecimal(text);
}

std::string_view Trim(std::string_view text) {
    auto isControlOrBlank = [](char c) {
        return static_cast<unsigned char>(c) <= kLastTrimmedCode;
    };
    while (!text.empty() && isControlOrBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isControlOrBlank(text.back()))
        text.remove_suffix(1);
    return text;
}
