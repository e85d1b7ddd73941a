// Names as the terminal shows them, measured in display columns.
#include "CliFixture.h"

#include "cli/ProgressLine.h"
#include "cli/TerminalText.h"

namespace {

// first and last are the longest start and end of text that fit into the given number of columns.
struct TColumnsCase {
    const char* name;
    std::string text;
    std::size_t columns;
    std::string first;
    std::string last;
};

void PrintTo(const TColumnsCase& columns, std::ostream* os) {
    *os << columns.name;
}

class DisplayColumnsTest : public ::testing::TestWithParam<TColumnsCase> {};

} // namespace

TEST_P(DisplayColumnsTest, CutsOnlyBetweenCharacters) {
    const TColumnsCase& c = GetParam();
    EXPECT_EQ(FirstColumns(c.text, c.columns), c.first);
    EXPECT_EQ(LastColumns(c.text, c.columns), c.last);
    // At most, not exactly: two wide characters cut to 3 columns leave one character of 2 columns,
    // because half a character cannot be shown.
    EXPECT_LE(DisplayColumns(FirstColumns(c.text, c.columns)), c.columns);
}

// "é" is two bytes and one column, "日" three bytes and two columns.
INSTANTIATE_TEST_SUITE_P(
    Cli, DisplayColumnsTest,
    ::testing::Values(TColumnsCase{"Ascii", "abcdef", 3, "abc", "def"},
                      TColumnsCase{"TwoByteCharacters", "\xC3\xA9\xC3\xA9\xC3\xA9", 2,
                                   "\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9"},
                      TColumnsCase{"WideCharacterNotHalved", "\xE6\x97\xA5\xE6\x97\xA5", 3,
                                   "\xE6\x97\xA5", "\xE6\x97\xA5"},
                      TColumnsCase{"CombiningMarkStaysWithItsLetter", "e\xCC\x81x", 1, "e\xCC\x81",
                                   "x"}),
    TCaseName());

TEST(DisplayColumns, CountsColumnsNotBytes) {
    EXPECT_EQ(DisplayColumns("abc"), 3u);
    // Five bytes but four columns. The two wide characters on the next line are six bytes and also
    // four columns.
    EXPECT_EQ(DisplayColumns("caf\xC3\xA9"), 4u);
    EXPECT_EQ(DisplayColumns("\xE6\x97\xA5\xE6\x9C\xAC"), 4u);
    EXPECT_EQ(DisplayColumns("\xF0\x9F\x98\x80"), 2u);
}

TEST(TerminalText, EscapesControlsBackslashesAndBytesThatAreNotUtf8) {
    // The length is needed because a string built from the bare literal would end at the zero byte
    // and lose the b.
    EXPECT_EQ(TerminalText(std::string("a\0b", 3)), "a\\x00b");
    // Line ends and tabs are escaped too, so a name can neither break its line nor shift what
    // follows.
    EXPECT_EQ(TerminalText("\r\n\x1A\t"), "\\x0D\\x0A\\x1A\\x09");
    EXPECT_EQ(TerminalText("\xC0\xAF"), "\\xC0\\xAF");          // overlong "/"
    EXPECT_EQ(TerminalText("\xED\xA0\x80"), "\\xED\\xA0\\x80"); // a surrogate
    EXPECT_EQ(TerminalText("\xE6\x97"), "\\xE6\\x97");          // cut short
    EXPECT_EQ(TerminalText("\xF0\x9F\x98\x80 ok"), "\xF0\x9F\x98\x80 ok");
}

TEST(ProgressLineText, ANarrowTerminalCutsAWideNameByColumns) {
    // Ten wide characters: twenty columns, thirty bytes.
    std::string name;
    for (int i = 0; i < 10; ++i)
        name += "\xE6\x97\xA5";
    const std::string text = ProgressLineText(name, 32, 1000, 0, 30);
    // Five wide characters take 10 columns, the dots 3, the colon and blank 2, and "32 B of 1000
    // B" 14, which makes 29. A sixth character would make 31 and overrun the 30 columns.
    EXPECT_EQ(text,
              "\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5...: 32 B of 1000 B");
    // Strictly less: the last column of the terminal stays free.
    EXPECT_LT(DisplayColumns(text), 30u);
}
