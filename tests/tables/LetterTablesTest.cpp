// The ASCII letter tables in tables/ (case changes and ROT13), checked byte
// for byte against their rules computed on their own.
#include "TableCases.h"
#include "TableTestSupport.h"
#include "engine/ConversionTable.h"

#include <gtest/gtest.h>

namespace {

TTranslationMap ExpectedMap(const TLetterCase& testCase) {
    TTranslationMap expected;
    for (unsigned value = 0; value < 256; ++value)
        expected[value] = testCase.expected(static_cast<std::uint8_t>(value));
    return expected;
}

class LetterTable : public testing::TestWithParam<TLetterCase> {};

TEST_P(LetterTable, ConvertsEveryByteValueByItsRule) {
    ExpectConvertsAllByteValues(GetParam().fileName, ExpectedMap(GetParam()));
}

TEST_P(LetterTable, LoadsIntoTheMapOfItsRule) {
    TTranslationMap map;
    ASSERT_TRUE(LoadConversionTable(ShippedTablePath(GetParam().fileName), map));
    EXPECT_EQ(map, ExpectedMap(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Shipped, LetterTable, testing::ValuesIn(LetterCases()),
                         [](const auto& testInfo) { return TestNameOf(testInfo.param.fileName); });

} // namespace
