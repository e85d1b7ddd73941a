// The code page names here are other aliases for the same code pages than
// the generator uses, so that a table generated from the wrong code page, or
// under the wrong name, cannot pass. The letter rules are computed in a way
// of their own, not from the generator's letter strings.
#include "TableCases.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <iconv.h>

namespace {

// Asks iconv about each byte on its own: the byte it becomes when iconv
// gives exactly one byte for it, exactly and reversibly; else the byte itself.
TTranslationMap IconvMap(const std::string& fromCode, const std::string& toCode) {
    TTranslationMap expected;
    iconv_t cd = iconv_open(toCode.c_str(), fromCode.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "iconv cannot convert " << fromCode << " to " << toCode;
        return expected;
    }
    for (unsigned value = 0; value < 256; ++value) {
        char in[1] = {static_cast<char>(value)};
        char out[8] = {};
        char* inPtr = in;
        char* outPtr = out;
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        const bool exact = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == 0 &&
                           iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == 0 && outPtr == out + 1;
        expected[value] =
            exact ? static_cast<std::uint8_t>(out[0]) : static_cast<std::uint8_t>(value);
    }
    iconv_close(cd);
    return expected;
}

TTableCase CodePageCase(const std::string& fileName, const std::string& fromCode,
                        const std::string& toCode) {
    return {fileName, "iconv " + fromCode + " to " + toCode,
            [=] { return IconvMap(fromCode, toCode); }};
}

bool IsUpper(int c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(int c) {
    return c >= 'a' && c <= 'z';
}

int UpperToLower(int c) {
    return IsUpper(c) ? std::tolower(c) : c;
}

int LowerToUpper(int c) {
    return IsLower(c) ? std::toupper(c) : c;
}

int Rot13(int c) {
    if (IsUpper(c))
        return 'A' + (c - 'A' + 13) % 26;
    if (IsLower(c))
        return 'a' + (c - 'a' + 13) % 26;
    return c;
}

TTableCase LetterCase(const std::string& fileName, const std::string& ruleName, int (*rule)(int)) {
    return {fileName, ruleName, [rule] {
                TTranslationMap expected;
                for (int value = 0; value < 256; ++value)
                    expected[static_cast<std::size_t>(value)] =
                        static_cast<std::uint8_t>(rule(value));
                return expected;
            }};
}

} // namespace

const std::vector<TTableCase>& ShippedTableCases() {
    static const std::vector<TTableCase> cases = {
        CodePageCase("ebcdic037-to-latin1.tbl", "CP037", "LATIN1"),
        CodePageCase("latin1-to-ebcdic037.tbl", "LATIN1", "CP037"),
        CodePageCase("cp850-to-latin1.tbl", "CP850", "LATIN1"),
        CodePageCase("latin1-to-cp850.tbl", "LATIN1", "CP850"),
        CodePageCase("cp866-to-koi8r.tbl", "CP866", "KOI8R"),
        CodePageCase("koi8r-to-cp866.tbl", "KOI8R", "CP866"),
        CodePageCase("cp1251-to-koi8r.tbl", "WINDOWS-1251", "KOI8R"),
        CodePageCase("koi8r-to-cp1251.tbl", "KOI8R", "WINDOWS-1251"),
        CodePageCase("macroman-to-latin1.tbl", "MAC", "LATIN1"),
        CodePageCase("latin1-to-macroman.tbl", "LATIN1", "MAC"),
        LetterCase("ascii-upper-to-lower.tbl", "tolower on A-Z", UpperToLower),
        LetterCase("ascii-lower-to-upper.tbl", "toupper on a-z", LowerToUpper),
        LetterCase("rot13.tbl", "ROT13 on A-Z and a-z", Rot13),
    };
    return cases;
}

std::string ShippedTablePath(const std::string& fileName) {
    return std::string(TABLES_DIR) + "/" + fileName;
}

void PrintTo(const TTableCase& testCase, std::ostream* out) {
    *out << testCase.fileName << " (" << testCase.reference << ")";
}
