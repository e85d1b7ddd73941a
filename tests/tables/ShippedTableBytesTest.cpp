// Every table in tables/, checked byte for byte against its independent
// reference: the code page tables against iconv(3), each byte becoming what
// the C library converts it to, or staying itself where it has no
// single-byte counterpart; the ASCII letter tables against their rules.
#include "Files.h"
#include "SilentHost.h"
#include "TableCases.h"
#include "TempDir.h"
#include "engine/ConversionTable.h"
#include "engine/ConvertFile.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class ShippedTable : public testing::TestWithParam<TTableCase> {};

TEST_P(ShippedTable, ConvertsEveryByteValueAsItsReference) {
    const TTranslationMap expected = GetParam().expectedMap();
    TTempDir dir;
    std::string allBytes;
    for (unsigned value = 0; value < 256; ++value)
        allBytes += static_cast<char>(value);
    WriteBytes(dir / "all-bytes", allBytes);
    TSilentHost host;

    ASSERT_EQ(ConvertFile(ShippedTablePath(GetParam().fileName), dir / "all-bytes",
                          dir / "converted", host),
              crDone);

    const std::string converted = ReadBytes(dir / "converted");
    ASSERT_EQ(converted.size(), 256u);
    for (unsigned value = 0; value < 256; ++value)
        EXPECT_EQ(static_cast<std::uint8_t>(converted[value]), expected[value]) << "byte " << value;
}

TEST_P(ShippedTable, LoadsIntoTheMapOfItsReference) {
    TTranslationMap map;
    ASSERT_TRUE(LoadConversionTable(ShippedTablePath(GetParam().fileName), map));
    EXPECT_EQ(map, GetParam().expectedMap());
}

INSTANTIATE_TEST_SUITE_P(Tables, ShippedTable, testing::ValuesIn(ShippedTableCases()),
                         [](const auto& testInfo) {
                             std::string name = testInfo.param.fileName;
                             name.resize(name.size() - 4);
                             for (char& c : name)
                                 c = c == '-' ? '_' : c;
                             return name;
                         });

} // namespace
