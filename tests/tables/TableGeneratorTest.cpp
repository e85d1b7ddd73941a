// The generator's two parts: what iconv makes of each byte, and the text a
// table is written in.
#include "SampleTables.h"
#include "charsets/CodePageMapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace {

struct TByteCase {
    const char* fromCode;
    const char* toCode;
    std::uint8_t source;
    std::optional<std::uint8_t> target;
};

const TByteCase kByteCases[] = {
    {"IBM037", "ISO-8859-1", 0xC1, 0x41}, // EBCDIC "A"
    {"ISO-8859-1", "IBM037", 0x41, 0xC1}, // and back
    {"IBM850", "ISO-8859-1", 0x82, 0xE9}, // "é"
    {"IBM850", "ISO-8859-1", 0xB3, {}},   // a box line, not in Latin-1
    {"ISO-8859-1", "IBM850", 0x80, {}},   // a C1 control, not in code page 850
    {"ISO-8859-1", "UTF-8", 0xE9, {}},    // two bytes are no counterpart
    {"ISO-8859-1", "UTF-8", 0x41, 0x41},  // one byte is
    {"ASCII", "ISO-8859-1", 0x80, {}},    // not a character of the source
};

void PrintTo(const TByteCase& c, std::ostream* out) {
    *out << c.fromCode << " to " << c.toCode << ", byte " << int(c.source);
}

class CodePageMappingByte : public testing::TestWithParam<TByteCase> {};

TEST_P(CodePageMappingByte, IsTheOneExactByteOrNothing) {
    const TByteCase& c = GetParam();
    EXPECT_EQ(CodePageMapping(c.fromCode, c.toCode)[c.source], c.target);
}

// Named like "IBM850_ISO_8859_1_B3": the code pages and the byte in hex.
std::string ByteCaseName(const testing::TestParamInfo<TByteCase>& info) {
    char byte[3];
    std::snprintf(byte, sizeof byte, "%02X", info.param.source);
    std::string name = std::string(info.param.fromCode) + "_" + info.param.toCode + "_" + byte;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, CodePageMappingByte, testing::ValuesIn(kByteCases), ByteCaseName);

TEST(CodePageMapping, UnknownCodePageThrows) {
    EXPECT_THROW(CodePageMapping("NO-SUCH-CODE-PAGE", "ISO-8859-1"), std::runtime_error);
}

TEST(TableText, IsTheDescriptionThenChangedBytesInHexWithCrLf) {
    TSampleTable table{"t.tbl", "A to a", {}};
    table.mapping[0xC1] = 0x0A;
    table.mapping[0x41] = 0x61;
    table.mapping[0x42] = 0x42; // stays, so no line
    EXPECT_EQ(TableText(table), "A to a\r\n$41=$61\r\n$C1=$0A\r\n");
}

TEST(TableText, OfATableThatChangesNothingIsTheDescriptionAlone) {
    EXPECT_EQ(TableText({"t.tbl", "nothing", {}}), "nothing\r\n");
}

} // namespace
