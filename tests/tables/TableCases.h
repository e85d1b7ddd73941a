// The shipped tables that the tests check, each with the independent
// reference it is checked against.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

/// A table generated from a code page, with iconv's names of its two code
/// pages.
struct TCodePageCase {
    std::string fileName;
    std::string fromCode;
    std::string toCode;
};

/// A table on ASCII letters, with what it should make of each byte.
struct TLetterCase {
    std::string fileName;
    std::uint8_t (*expected)(std::uint8_t);
};

/// Every code page table in tables/.
const std::vector<TCodePageCase>& CodePageCases();
/// Every ASCII letter table in tables/.
const std::vector<TLetterCase>& LetterCases();

/// Names a case by its file in test output.
void PrintTo(const TCodePageCase& testCase, std::ostream* out);
/// Names a case by its file in test output.
void PrintTo(const TLetterCase& testCase, std::ostream* out);
