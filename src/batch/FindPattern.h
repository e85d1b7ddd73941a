// File name patterns as find's -iname takes them, read the same way whatever
// the locale: "*" any run of characters, "?" any one character, "[...]" one
// of a set, "[!...]" (or "[^...]") one outside it, "\" the next character as
// itself. ASCII letters match without regard to case; a character is a UTF-8
// character, or one byte where the bytes are not UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// True when the file name `name` (without folder) matches `pattern`. A "["
/// that no "]" closes stands for itself.
bool MatchesFindPattern(std::string_view name, std::string_view pattern);

/// Which names a folder's walk takes: those that match any of `names` (every
/// name when there is none) and none of `excludes`.
struct TFindPatterns {
    std::vector<std::string> names;
    std::vector<std::string> excludes;

    /// True when the file name `name` is taken.
    bool Takes(std::string_view name) const;
};
