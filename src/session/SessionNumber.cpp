// The choice of a session log's number from the names in the logs folder.
#include "session/SessionNumber.h"

#include "runtime/IntegerSyntax.h"
#include "runtime/IoError.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::size_t kPaddedWidth = 8;
constexpr std::string_view kFirstNumber = "10000001";

// True when `other` sorts before `name`: the operands are swapped. Bytes decide, not numeric
// value, so "9.log" is greater than "10000001.log".
bool IsGreater(const std::string& name, const std::string& other) {
    return std::lexicographical_compare(
        other.begin(), other.end(), name.begin(), name.end(), [](char a, char b) {
            return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
        });
}

bool AllDecimalDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// `digits` plus one, as a text of decimal digits that may grow by one.
std::string IncrementedDigits(std::string digits) {
    // Carries from the last digit leftward: "1299" turns both nines to 0, raises the 2 and gives
    // "1300".
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return digits;
        }
        *digit = '0';
    }
    // Reached when no digit stopped the carry: "999" has become "000" and gives "1000".
    return "1" + digits;
}

} // namespace

std::string GreatestName(const std::vector<std::string>& names) {
    std::string greatest;
    for (const std::string& name : names) {
        if (IsGreater(name, greatest))
            greatest = name;
    }
    return greatest;
}

std::string NextNumber(std::string_view number) {
    std::string_view text = number;
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (std::optional<std::int32_t> value = TryStrToInt(text))
        return std::to_string(static_cast<std::int64_t>(*value) + 1);
    if (AllDecimalDigits(text))
        return IncrementedDigits(std::string(text.substr(text.find_first_not_of('0'))));
    throw EConvertError(number);
}

std::string PaddedNumber(std::string number) {
    // The test also keeps the unsigned subtraction from wrapping for longer numbers. Equal width
    // makes byte order agree with numeric order, up to eight digits.
    if (number.size() < kPaddedWidth)
        number.insert(0, kPaddedWidth - number.size(), '0');
    return number;
}

std::string FirstSessionNumber(const std::vector<std::string>& names) {
    const std::string greatest = GreatestName(names);
    if (greatest.empty())
        return std::string(kFirstNumber);
    // "10000005.log" gives "10000006"; a name without "." is taken whole, because substr accepts
    // npos as its length.
    return NextNumber(greatest.substr(0, greatest.find('.')));
}
