// The code page tables in tables/, checked byte for byte against iconv(3):
// each byte becomes what the C library converts it to, or stays itself where
// it has no single-byte counterpart.
#include "TableCases.h"
#include "TableTestSupport.h"
#include "engine/ConversionTable.h"

#include <gtest/gtest.h>

#include <iconv.h>

namespace {

// Asks iconv about each byte on its own; the reference for the tables.
TTranslationMap ExpectedMap(const TCodePageCase& testCase) {
    TTranslationMap expected;
    iconv_t cd = iconv_open(testCase.toCode.c_str(), testCase.fromCode.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "iconv cannot convert " << testCase.fromCode << " to " << testCase.toCode;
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

class CodePageTable : public testing::TestWithParam<TCodePageCase> {};

TEST_P(CodePageTable, ConvertsEveryByteValueAsTheCLibraryDoes) {
    ExpectConvertsAllByteValues(GetParam().fileName, ExpectedMap(GetParam()));
}

TEST_P(CodePageTable, LoadsIntoTheCLibrarysMap) {
    TTranslationMap map;
    ASSERT_TRUE(LoadConversionTable(ShippedTablePath(GetParam().fileName), map));
    EXPECT_EQ(map, ExpectedMap(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Shipped, CodePageTable, testing::ValuesIn(CodePageCases()),
                         [](const auto& testInfo) { return TestNameOf(testInfo.param.fileName); });

} // namespace
