// The decodings built in for the charset detection are what this system's
// iconv gives, and their file text reads back as written.
#include "charsets/ShippedDecodings.h"
#include "charsets/CharsetList.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace {

// Opened as binary so that the bytes are compared as they stand, line ends included. If the file
// cannot be opened, the text is empty and the comparisons fail.
std::string ShippedFileText() {
    std::ifstream file(DECODINGS_FILE, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ShippedDecodings, AreWhatTheSystemsIconvGives) {
    // A failure here after a C library update: run
    // scripts/generate-decodings.sh and review "git diff decodings/".
    EXPECT_EQ(ShippedFileText(), DecodingsText(DecodeSingleByteCharsets()));
}

TEST(ShippedDecodings, AreBuiltIntoTheProgramAsTheyStand) {
    EXPECT_EQ(ShippedDecodingsText(), ShippedFileText());
    // Beyond the equal bytes, parsing the text and writing it again must give the same file, so
    // that nothing in it is lost on the way through the parsed form.
    EXPECT_EQ(DecodingsText(ParseDecodings(ShippedDecodingsText())), ShippedFileText());
}

TEST(ShippedDecodings, OfThisSystemAreEverySingleByteCharset) {
    std::vector<std::string> names;
    for (const TCharsetDecoding& decoding : SystemDecodings())
        names.push_back(decoding.name);
    // Compares names and order alike: a charset that is missing, added or out of place fails.
    EXPECT_EQ(names, SingleByteCharsets());
}

TEST(ShippedDecodings, ReadBackAsWritten) {
    TCharsetDecoding decoding = DecodeCharset("CP1252");
    const std::string text = DecodingsText({decoding});
    const std::vector<TCharsetDecoding> read = ParseDecodings(text);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].name, "CP1252");
    EXPECT_EQ(read[0].characters, decoding.characters);
    // CP1252 has both sorts of entry side by side: 0x80 is the euro sign and 0x81 has no
    // character. The mark for an undefined byte must survive the text form as well as a character
    // does.
    EXPECT_EQ(read[0].characters[0x80], U'\u20AC');
    EXPECT_EQ(read[0].characters[0x81], kUndefinedByte);
}

struct TBadDecodings {
    const char* name;
    std::string text;
    // The full text of the exception, which includes the number of the line at fault.
    const char* message;
};

void PrintTo(const TBadDecodings& bad, std::ostream* out) {
    *out << bad.name;
}

class BadDecodings : public testing::TestWithParam<TBadDecodings> {};

TEST_P(BadDecodings, AreRefusedNamingTheLine) {
    try {
        ParseDecodings(GetParam().text);
        // Reached only if no exception came. An exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "parsed";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// A line with a charset's name and 256 entries, of which the first 255 are good, so that `last`
// alone decides whether it parses.
std::string Line(const std::string& name, const std::string& last) {
    std::string line = name;
    for (int byte = 0; byte < 255; ++byte)
        line += " 41";
    return line + " " + last + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadDecodings,
    testing::Values(
        TBadDecodings{"ShortLine", "# comment\nX 0 1 2\n", "line 2 is no charset's decoding"},
        TBadDecodings{"NotHex", Line("X", "4G"), "line 1 is no charset's decoding"},
        TBadDecodings{"BeyondUnicode", Line("X", "110000"), "line 1 is no charset's decoding"},
        TBadDecodings{"LongLine", Line("X", "41 42"), "line 1 is no charset's decoding"},
        TBadDecodings{"SecondLine", Line("X", "-") + Line("Y", "-x"),
                      "line 2 is no charset's decoding"}),
    [](const testing::TestParamInfo<TBadDecodings>& testInfo) {
        return std::string(testInfo.param.name);
    });

} // namespace
