// Fuzzes the session log's numbering: the first number after any names that
// a logs folder may hold, and the number after any number.
#include "FuzzFile.h"

#include "runtime/IoError.h"
#include "session/SessionNumber.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The input as folder entry names: split at every NUL or "/", the two bytes
// that no name can hold.
std::vector<std::string> Names(std::string_view text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\0' || text[i] == '/') {
            if (i > start)
                names.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return names;
}

bool IsNotGreater(const std::string& name, const std::string& greatest) {
    return !std::lexicographical_compare(
        greatest.begin(), greatest.end(), name.begin(), name.end(), [](char a, char b) {
            return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
        });
}

// A number as the numbering writes it: decimal digits, "-" before them when
// negative, no leading zero but in "0" itself.
bool IsPlainNumber(std::string_view number) {
    if (number.starts_with('-'))
        number.remove_prefix(1);
    return !number.empty() &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           (number.size() == 1 || number.front() != '0');
}

// Checks what the numbering promises for a number it gave: plain, padded to
// at least 8 characters, and followed by a further number without error.
void CheckGivenNumber(const std::string& number) {
    FuzzCheck(IsPlainNumber(number), "a number that is not plain decimal");
    const std::string padded = PaddedNumber(number);
    FuzzCheck(padded.size() >= 8 && padded.ends_with(number), "a badly padded number");
    FuzzCheck(IsPlainNumber(NextNumber(number)), "the number after a given number is not plain");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> names = Names(text);

    const std::string greatest = GreatestName(names);
    for (const std::string& name : names)
        FuzzCheck(IsNotGreater(name, greatest), "a name greater than the greatest");
    FuzzCheck(names.empty() == greatest.empty(), "no greatest name among names");

    try {
        CheckGivenNumber(FirstSessionNumber(names));
    } catch (const EConvertError&) {
        // A greatest name that is no number: the log's start reports it.
    }
    try {
        CheckGivenNumber(NextNumber(text));
    } catch (const EConvertError&) {
    }
    return 0;
}
