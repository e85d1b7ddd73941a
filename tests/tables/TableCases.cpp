// The code page names here are other aliases for the same code pages than
// the generator uses, so that a table generated from the wrong code page, or
// under the wrong name, cannot pass. The letter rules are computed in a way
// of their own, not from the generator's letter strings.
#include "TableCases.h"

#include <cctype>

namespace {

bool IsUpper(std::uint8_t c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(std::uint8_t c) {
    return c >= 'a' && c <= 'z';
}

std::uint8_t UpperToLower(std::uint8_t c) {
    return IsUpper(c) ? static_cast<std::uint8_t>(std::tolower(c)) : c;
}

std::uint8_t LowerToUpper(std::uint8_t c) {
    return IsLower(c) ? static_cast<std::uint8_t>(std::toupper(c)) : c;
}

std::uint8_t Rot13(std::uint8_t c) {
    if (IsUpper(c))
        return static_cast<std::uint8_t>('A' + (c - 'A' + 13) % 26);
    if (IsLower(c))
        return static_cast<std::uint8_t>('a' + (c - 'a' + 13) % 26);
    return c;
}

} // namespace

const std::vector<TCodePageCase>& CodePageCases() {
    static const std::vector<TCodePageCase> cases = {
        {"ebcdic037-to-latin1.tbl", "CP037", "LATIN1"},
        {"latin1-to-ebcdic037.tbl", "LATIN1", "CP037"},
        {"cp850-to-latin1.tbl", "CP850", "LATIN1"},
        {"latin1-to-cp850.tbl", "LATIN1", "CP850"},
        {"cp866-to-koi8r.tbl", "CP866", "KOI8R"},
        {"koi8r-to-cp866.tbl", "KOI8R", "CP866"},
        {"cp1251-to-koi8r.tbl", "WINDOWS-1251", "KOI8R"},
        {"koi8r-to-cp1251.tbl", "KOI8R", "WINDOWS-1251"},
        {"macroman-to-latin1.tbl", "MAC", "LATIN1"},
        {"latin1-to-macroman.tbl", "LATIN1", "MAC"},
    };
    return cases;
}

const std::vector<TLetterCase>& LetterCases() {
    static const std::vector<TLetterCase> cases = {
        {"ascii-upper-to-lower.tbl", UpperToLower},
        {"ascii-lower-to-upper.tbl", LowerToUpper},
        {"rot13.tbl", Rot13},
    };
    return cases;
}

void PrintTo(const TCodePageCase& testCase, std::ostream* out) {
    *out << testCase.fileName;
}

void PrintTo(const TLetterCase& testCase, std::ostream* out) {
    *out << testCase.fileName;
}
