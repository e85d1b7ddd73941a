// Text about names and descriptions as the terminal shows it.
#include "cli/TerminalText.h"

#include "runtime/Utf8.h"

#include <array>
#include <vector>

namespace {

// The length of the character at `text[at]`, an invalid byte counting as one.
std::size_t CharacterLength(std::string_view text, std::size_t at, char32_t& codePoint) {
    const std::size_t length = DecodeUtf8(text, at, codePoint);
    if (length == 0)
        codePoint = 0xFFFD;
    return length == 0 ? 1 : length;
}

struct TRange {
    char32_t first;
    char32_t last;
};

// The blocks of East Asian wide and fullwidth characters, and of emoji,
// which terminals draw two columns wide.
constexpr std::array<TRange, 12> kWide{{
    {0x1100, 0x115F},
    {0x2E80, 0x303E},
    {0x3041, 0x33FF},
    {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF},
    {0xAC00, 0xD7A3},
    {0xF900, 0xFAFF},
    {0xFE30, 0xFE4F},
    {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6},
    {0x1F300, 0x3FFFD},
}};

// The combining marks most often met, drawn on the character before them.
constexpr std::array<TRange, 4> kCombining{{
    {0x0300, 0x036F},
    {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF},
    {0x20D0, 0x20FF},
}};

template <std::size_t N> bool InRanges(const std::array<TRange, N>& ranges, char32_t codePoint) {
    for (const TRange& range : ranges)
        if (codePoint >= range.first && codePoint <= range.last)
            return true;
    return false;
}

std::size_t CharacterColumns(char32_t codePoint) {
    if (InRanges(kCombining, codePoint))
        return 0;
    return InRanges(kWide, codePoint) ? 2 : 1;
}

void AppendEscape(std::string& text, unsigned char byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    text += "\\x";
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
}

} // namespace

std::string TerminalText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t codePoint = 0;
        const std::size_t length = DecodeUtf8(text, at, codePoint);
        const bool control = codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
        if (length == 0 || control || codePoint == '\\') {
            // A C1 control is escaped byte by byte, like an invalid one.
            const std::size_t escaped = length == 0 ? 1 : length;
            for (std::size_t i = 0; i < escaped; ++i)
                AppendEscape(shown, static_cast<unsigned char>(text[at + i]));
            at += escaped;
        } else {
            shown.append(text.substr(at, length));
            at += length;
        }
    }
    return shown;
}

std::size_t DisplayColumns(std::string_view text) {
    std::size_t columns = 0;
    for (std::size_t at = 0; at < text.size();) {
        char32_t codePoint = 0;
        at += CharacterLength(text, at, codePoint);
        columns += CharacterColumns(codePoint);
    }
    return columns;
}

std::string_view FirstColumns(std::string_view text, std::size_t columns) {
    std::size_t used = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t codePoint = 0;
        const std::size_t length = CharacterLength(text, at, codePoint);
        const std::size_t width = CharacterColumns(codePoint);
        if (used + width > columns)
            break;
        used += width;
        at += length;
    }
    return text.substr(0, at);
}

std::string_view LastColumns(std::string_view text, std::size_t columns) {
    // The character starts, so that the text can be walked from its end.
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size();) {
        starts.push_back(at);
        char32_t codePoint = 0;
        at += CharacterLength(text, at, codePoint);
    }
    std::size_t used = 0;
    std::size_t begin = text.size();
    for (auto start = starts.rbegin(); start != starts.rend(); ++start) {
        char32_t codePoint = 0;
        CharacterLength(text, *start, codePoint);
        const std::size_t width = CharacterColumns(codePoint);
        if (used + width > columns)
            break;
        used += width;
        begin = *start;
    }
    // A combining mark whose letter was cut off goes with it.
    while (begin < text.size()) {
        char32_t codePoint = 0;
        const std::size_t length = CharacterLength(text, begin, codePoint);
        if (CharacterColumns(codePoint) != 0)
            break;
        begin += length;
    }
    return text.substr(begin);
}
