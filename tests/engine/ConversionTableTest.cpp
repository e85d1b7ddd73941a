// Loading conversion tables: the line rules, the integer syntax of the
// mapping lines, and the tables that fail to load.
#include "engine/ConversionTable.h"

#include "engine/TableCheck.h"

#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// changes is compared only where loads is true, so the rows that must fail leave it empty.
struct TTableCase {
    const char* name;
    std::string text;
    bool loads;
    // The entries that differ from the identity once the table is loaded.
    std::vector<std::pair<int, int>> changes;
};

// Builds the expected map: each byte stands for itself, then the pairs are applied in order. A
// source indexes the map unchecked and must lie in 0 to 255.
TTranslationMap IdentityWith(const std::vector<std::pair<int, int>>& changes) {
    TTranslationMap map;
    for (std::size_t i = 0; i < map.size(); ++i)
        map[i] = static_cast<std::uint8_t>(i);
    for (auto [source, target] : changes)
        map[static_cast<std::size_t>(source)] = static_cast<std::uint8_t>(target);
    return map;
}

// Targets keep their low 8 bits (353 is 256 + 97, so 97), but a source outside 0 to 255 fails. Hex
// may fill all 32 bits, while decimal must fit a signed 32-bit number. One carriage return before
// any Ctrl-Z stops line feeds from ending lines: in "d\n65=97\r\n66=98\r\n" the description runs
// through 65=97, so only 66 is mapped. The literals are split after \x1A because digits or letters
// such as "66" or "bad" would be read as part of the hex escape.
const TTableCase kTableCases[] = {
    {"EmptyFile", "", true, {}},
    {"DescriptionOnly", "Latin to nothing\r\n", true, {}},
    {"DescriptionWithoutLineEnd", "Latin to nothing", true, {}},
    {"MappingInDescriptionIsIgnored", "65=97\r\n", true, {}},
    {"PlainMapping", "d\r\n65=97\r\n", true, {{65, 97}}},
    {"BlanksAndTabsAroundValues", "d\r\n \t65 \t= \t97\t \r\n", true, {{65, 97}}},
    {"DollarHex", "d\r\n$41=$61\r\n", true, {{65, 97}}},
    {"SmallXAndZeroXHex", "d\r\nx41=0x61\r\n", true, {{65, 97}}},
    {"CapitalXHex", "d\r\n0X41=97\r\nX42=$62\r\n", true, {{65, 97}, {66, 98}}},
    {"PlusSign", "d\r\n+65=97\r\n", true, {{65, 97}}},
    {"LeadingZeros", "d\r\n0065=$00000000061\r\n", true, {{65, 97}}},
    {"TargetKeepsLow8Bits", "d\r\n65=353\r\n", true, {{65, 97}}},
    {"MinusOneTargetIs255", "d\r\n65=-1\r\n", true, {{65, 255}}},
    {"Target256Is0", "d\r\n65=256\r\n", true, {{65, 0}}},
    {"HexFFFFFFFFTargetIs255", "d\r\n65=$FFFFFFFF\r\n", true, {{65, 255}}},
    {"LowestTarget", "d\r\n65=-2147483648\r\n", true, {{65, 0}}},
    {"SourceEdges", "d\r\n0=1\r\n255=254\r\n", true, {{0, 1}, {255, 254}}},
    {"LaterLineWins", "d\r\n65=97\r\n65=98\r\n", true, {{65, 98}}},
    {"BlankLinesSkipped",
     "d\r\n\r\n65=97\r\n \t \r\n\r\n66=98\r\n\t\r\n",
     true,
     {{65, 97}, {66, 98}}},
    {"LineFeedsEndLinesInAFileWithoutCarriageReturns",
     "d\n65=97\n66=98\n",
     true,
     {{65, 97}, {66, 98}}},
    {"LoneLineFeedInACrLfFileStaysInItsLine", "d\n65=97\r\n66=98\r\n", true, {{66, 98}}},
    {"LineFeedsAloneBesideOneCarriageReturnMakeOneDescription", "d\n65=97\n66=98\r", true, {}},
    {"LoneLineFeedInsideAMappingLineOfACrLfFile", "d\r\n65=97\n66=98\r\n", false, {}},
    {"LineFeedTableEndedByCtrlZ",
     "d\n65=97\n\x1A"
     "bad\r\n",
     true,
     {{65, 97}}},
    {"CarriageReturnsAlone", "d\r65=97\r66=98\r", true, {{65, 97}, {66, 98}}},
    {"CtrlZEndsTable",
     "d\r\n65=97\r\n\x1A"
     "66=98\r\nremark\r\n",
     true,
     {{65, 97}}},
    {"CtrlZInsideLineEndsIt",
     "d\r\n65=97\x1A"
     "8\r\n",
     true,
     {{65, 97}}},
    {"LastLineWithoutLineEnd", "d\r\n65=97\r\n66=98", true, {{65, 97}, {66, 98}}},
    {"BytesAbove127AreNotTrimmed", "d\r\n65=97\xA0\r\n", false, {}},
    {"SecondEqualsSign", "d\r\n65=97=98\r\n", false, {}},
    {"NoEqualsSign", "d\r\n65\r\n", false, {}},
    {"EmptySource", "d\r\n=97\r\n", false, {}},
    {"EmptyTarget", "d\r\n65=\r\n", false, {}},
    {"BlankInsideSource", "d\r\n6 5=97\r\n", false, {}},
    {"CharacterBehindTarget", "d\r\n65=97x\r\n", false, {}},
    {"SignBeforeHexPrefix", "d\r\n65=-$61\r\n", false, {}},
    {"SignAlone", "d\r\n65=+\r\n", false, {}},
    {"PrefixAlone", "d\r\n65=0x\r\n", false, {}},
    {"NineSignificantHexDigits", "d\r\n65=$100000000\r\n", false, {}},
    {"DecimalOutside32Bits", "d\r\n65=2147483648\r\n", false, {}},
    {"Remark", "d\r\nthis table maps letters\r\n", false, {}},
    {"FailingLineAfterGoodLines", "d\r\n65=97\r\n66=98\r\nbad\r\n", false, {}},
    {"Source256", "d\r\n256=97\r\n", false, {}},
    {"SourceMinusOne", "d\r\n-1=97\r\n", false, {}},
    {"SourceFarOutside", "d\r\n$7FFFFFFF=97\r\n", false, {}},
};

class LoadConversionTableCase : public testing::TestWithParam<TTableCase> {};

TEST_P(LoadConversionTableCase, GivesTheMapOrFails) {
    const TTableCase& c = GetParam();
    TTempDir dir;
    WriteBytes(dir / "t.tbl", c.text);
    // Starts as all zeros, so the comparison with the identity also proves that the loader fills
    // the entries no line names.
    TTranslationMap map{};
    // An ASSERT, since the map means nothing when the result is wrong. What a failed load leaves
    // in the map is not tested.
    ASSERT_EQ(LoadConversionTable(dir / "t.tbl", map), c.loads);
    if (c.loads) {
        EXPECT_EQ(map, IdentityWith(c.changes));
    }
}

// The checker reads with the loader's parser: the same tables load, to the
// same map.
TEST_P(LoadConversionTableCase, TheCheckerAgrees) {
    const TTableCase& c = GetParam();
    TTempDir dir;
    WriteBytes(dir / "t.tbl", c.text);
    // Here the map comes back inside the result, not through a parameter. The rows are the same as
    // for the loader, so a new row tests both.
    const TTableCheck check = CheckConversionTable(dir / "t.tbl");
    ASSERT_EQ(check.Loads(), c.loads);
    if (c.loads) {
        EXPECT_EQ(check.map, IdentityWith(c.changes));
    }
}

// The row names become test names, so they must be unique and made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(Tables, LoadConversionTableCase, testing::ValuesIn(kTableCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(LoadConversionTable, CarriageReturnsAloneLoadLikeCarriageReturnLineFeed) {
    TTempDir dir;
    // The two carriage returns in a row make a blank line, which must be skipped just like the
    // "\r\n\r\n" in the other file.
    WriteBytes(dir / "cr.tbl", "d\r1=2\r\r$20=x30\r");
    WriteBytes(dir / "crlf.tbl", "d\r\n1=2\r\n\r\n$20=x30\r\n");
    TTranslationMap fromCr{};
    TTranslationMap fromCrLf{};
    ASSERT_TRUE(LoadConversionTable(dir / "cr.tbl", fromCr));
    ASSERT_TRUE(LoadConversionTable(dir / "crlf.tbl", fromCrLf));
    EXPECT_EQ(fromCr, fromCrLf);
    // Equality alone would also hold if both files were misread in the same way, so one map is
    // checked against fixed values: $20 is 32 and x30 is 48.
    EXPECT_EQ(fromCr, IdentityWith({{1, 2}, {32, 48}}));
}

TEST(LoadConversionTable, EveryByteValueCanBeMapped) {
    TTempDir dir;
    // The description has to come first, or the line for byte 0 would be taken as the description
    // and ignored.
    std::string text = "reverse\r\n";
    for (int i = 0; i < 256; ++i)
        text += std::to_string(i) + "=" + std::to_string(255 - i) + "\r\n";
    WriteBytes(dir / "t.tbl", text);
    TTranslationMap map{};
    ASSERT_TRUE(LoadConversionTable(dir / "t.tbl", map));
    // Every entry is checked, including both ends: 0 gives 255 and 255 gives 0.
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(map[static_cast<std::size_t>(i)], 255 - i);
}

// A missing file must be reported through the return value, not by an exception, which would fail
// this test.
TEST(LoadConversionTable, MissingFileFails) {
    TTempDir dir;
    TTranslationMap map{};
    EXPECT_FALSE(LoadConversionTable(dir / "none.tbl", map));
}

TEST(LoadConversionTable, FolderFails) {
    TTempDir dir;
    // On Linux a folder can be opened for reading and only the read itself fails, so a successful
    // open is not enough to tell that a table is there. Taken as an empty file, the folder would
    // load as the identity, as the EmptyFile row does.
    MakeDir(dir / "folder.tbl");
    TTranslationMap map{};
    EXPECT_FALSE(LoadConversionTable(dir / "folder.tbl", map));
}

} // namespace
