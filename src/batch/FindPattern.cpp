// File name patterns as find's -iname takes them.
#include "batch/FindPattern.h"

#include "runtime/Utf8.h"

#include <algorithm>
#include <cstddef>

namespace {

// Stands for a byte that is not UTF-8: past every code point, so that it
// equals only itself.
constexpr char32_t kRawByte = 0x110000;

char32_t AsciiLower(char32_t c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

char32_t AsciiUpper(char32_t c) {
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// The characters of `text`.
std::vector<char32_t> Characters(std::string_view text) {
    std::vector<char32_t> characters;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, at, c);
        characters.push_back(length == 0 ? kRawByte + static_cast<unsigned char>(text[at]) : c);
        at += length == 0 ? 1 : length;
    }
    return characters;
}

// One step of a pattern.
struct TToken {
    enum class TKind { Character, Any, Star, Set };
    TKind kind = TKind::Character;
    char32_t character = 0;
    bool negated = false;
    // The set's ranges, a single character as a range of one.
    std::vector<std::pair<char32_t, char32_t>> ranges;

    bool Matches(char32_t c) const {
        switch (kind) {
        case TKind::Any:
            return true;
        case TKind::Character:
            return AsciiLower(c) == AsciiLower(character);
        case TKind::Set:
            return (InSet(AsciiLower(c)) || InSet(AsciiUpper(c))) != negated;
        case TKind::Star:
            break;
        }
        return false;
    }

    bool InSet(char32_t c) const {
        return std::any_of(ranges.begin(), ranges.end(), [c](const auto& range) {
            return range.first <= c && c <= range.second;
        });
    }
};

// Reads the set that opens at pattern[at] ("["); false when no "]" closes it.
bool ReadSet(const std::vector<char32_t>& pattern, std::size_t& at, TToken& set) {
    TToken token;
    std::size_t i = at + 1;
    token.kind = TToken::TKind::Set;
    if (i < pattern.size() && (pattern[i] == '!' || pattern[i] == '^')) {
        token.negated = true;
        ++i;
    }
    // A "]" first in the set is one of its characters.
    for (bool first = true; i < pattern.size(); first = false) {
        if (pattern[i] == ']' && !first) {
            at = i + 1;
            set = token;
            return true;
        }
        char32_t low = pattern[i];
        if (low == '\\' && i + 1 < pattern.size())
            low = pattern[++i];
        ++i;
        char32_t high = low;
        if (i + 1 < pattern.size() && pattern[i] == '-' && pattern[i + 1] != ']') {
            high = pattern[i + 1];
            if (high == '\\' && i + 2 < pattern.size())
                high = pattern[++i + 1];
            i += 2;
        }
        token.ranges.emplace_back(low, high);
    }
    return false;
}

std::vector<TToken> Tokens(std::string_view patternText) {
    const std::vector<char32_t> pattern = Characters(patternText);
    std::vector<TToken> tokens;
    for (std::size_t at = 0; at < pattern.size();) {
        TToken token;
        const char32_t c = pattern[at];
        if (c == '*') {
            token.kind = TToken::TKind::Star;
        } else if (c == '?') {
            token.kind = TToken::TKind::Any;
        } else if (c == '[' && ReadSet(pattern, at, token)) {
            tokens.push_back(token);
            continue;
        } else if (c == '\\' && at + 1 < pattern.size()) {
            token.character = pattern[++at];
        } else {
            token.character = c;
        }
        ++at;
        tokens.push_back(token);
    }
    return tokens;
}

} // namespace

bool MatchesFindPattern(std::string_view nameText, std::string_view pattern) {
    const std::vector<char32_t> name = Characters(nameText);
    const std::vector<TToken> tokens = Tokens(pattern);
    // Greedy matching that, on a mismatch, lets the last "*" take one more
    // character: linear in the name for each star, with no recursion.
    std::size_t n = 0;
    std::size_t t = 0;
    std::size_t starToken = std::string::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (t < tokens.size() && tokens[t].kind == TToken::TKind::Star) {
            starToken = t++;
            starName = n;
        } else if (t < tokens.size() && tokens[t].Matches(name[n])) {
            ++t;
            ++n;
        } else if (starToken != std::string::npos) {
            t = starToken + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (t < tokens.size() && tokens[t].kind == TToken::TKind::Star)
        ++t;
    return t == tokens.size();
}

bool TFindPatterns::Takes(std::string_view name) const {
    const auto matches = [name](const std::string& pattern) {
        return MatchesFindPattern(name, pattern);
    };
    return (names.empty() || std::any_of(names.begin(), names.end(), matches)) &&
           std::none_of(excludes.begin(), excludes.end(), matches);
}
