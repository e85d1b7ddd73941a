// Fuzzes the name pattern matching of the folder search against a plain
// reference matcher: the input is a pattern, a NUL, then a name.
#include "FuzzFile.h"

#include "runtime/FileSystem.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `name` matches `pattern`, by dynamic programming over every pair of
// positions: matches[j] says whether the name so far matches pattern[0, j).
bool ReferenceMatch(std::string_view name, std::string_view pattern) {
    std::vector<char> matches(pattern.size() + 1, 0);
    matches[0] = 1;
    for (std::size_t j = 0; j < pattern.size() && pattern[j] == '*'; ++j)
        matches[j + 1] = 1;
    std::vector<char> next(pattern.size() + 1, 0);
    for (char c : name) {
        next[0] = 0;
        for (std::size_t j = 0; j < pattern.size(); ++j) {
            if (pattern[j] == '*')
                next[j + 1] = static_cast<char>(next[j] || matches[j + 1] || matches[j]);
            else
                next[j + 1] = static_cast<char>(matches[j] && Lower(pattern[j]) == Lower(c));
        }
        matches.swap(next);
    }
    return matches[pattern.size()] != 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = text.find('\0');
    const std::string_view pattern = text.substr(0, split);
    const std::string_view name =
        split == std::string_view::npos ? std::string_view() : text.substr(split + 1);

    const bool matched = MatchesPattern(name, pattern);
    FuzzCheck(matched == ReferenceMatch(name, pattern), "differs from the reference matcher");
    FuzzCheck(MatchesPattern(name, "*"), "\"*\" does not match every name");
    FuzzCheck(MatchesPattern(name, name), "a name does not match itself");

    std::string upper(name);
    for (char& c : upper)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    FuzzCheck(MatchesPattern(upper, pattern) == matched, "letter case changed the match");
    return 0;
}
