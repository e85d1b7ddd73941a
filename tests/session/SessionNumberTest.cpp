// The session number that follows the log names found in the logs folder.
#include "session/SessionNumber.h"

#include "runtime/IoError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One listing of the logs folder and the text expected for the next session. The names stand in
// the order the listing gives them, so a row may put the greatest first, last or in the middle.
struct TNumberCase {
    const char* name;
    std::vector<std::string> names;
    const char* number; // padded
};

// The greatest name is chosen by its bytes, not by its value, and its part before the first dot is
// then read as a number. With "10000001.log" and "9.log" the byte '9' beats '1', so 9 is read, one
// is added, and 10 is padded to "00000010". "$1F" is read as hexadecimal 31 and gives 32. Numbers
// above 2147483647 still count on, and padding never shortens: nine digits stay nine.
const TNumberCase kNumbers[] = {
    {"EmptyFolderStartsAt10000001", {}, "10000001"},
    {"OnlyLogAddsOne", {"10000001.log"}, "10000002"},
    {"GreatestOfManyInAnyOrder", {"10000002.log", "10000004.log", "10000003.log"}, "10000005"},
    {"CarryIntoTheTens", {"10000008.log", "10000009.log"}, "10000010"},
    {"LeadingZerosKept", {"00000005.log"}, "00000006"},
    {"ShortNamePadded", {"5.log"}, "00000006"},
    {"ShortNameSortsAboveLongOnes", {"10000001.log", "9.log"}, "00000010"},
    {"PartBeforeTheFirstDot", {"10000001.old.log"}, "10000002"},
    {"LeadingBlanksSkipped", {"  7.log"}, "00000008"},
    {"HexadecimalName", {"$1F.log"}, "00000032"},
    {"LowerCaseXSortsAboveDigits", {"99999999.log", "x10.log"}, "00000017"},
    {"NineDigitNameSortsBelowEightDigitOne", {"99999999.log", "100000000.log"}, "100000000"},
    {"NegativeNumberIsPaddedAsText", {"-5.log"}, "000000-4"},
    {"AllOnesHexIsMinusOne", {"$FFFFFFFF.log"}, "00000000"},
    {"TopOf32BitsGoesOnWithoutWrapping", {"2147483647.log"}, "2147483648"},
    {"PastTheTopKeepsCounting", {"2147483648.log"}, "2147483649"},
    {"PastTheTopLeadingZerosDropped", {"002147483648.log"}, "2147483649"},
    {"PastTheTopCarriesIntoANewDigit", {"99999999999999999999.log"}, "100000000000000000000"},
};

class SessionNumberAfter : public ::testing::TestWithParam<TNumberCase> {};

// The number passes between the two calls unpadded, and PaddedNumber fills it with zeros on the
// left up to eight characters. A minus sign counts as one of them, so "-5" becomes "-4" and then
// "000000-4".
TEST_P(SessionNumberAfter, IsTheGreatestNamesNumberPlusOneInAtLeastEightDigits) {
    EXPECT_EQ(PaddedNumber(FirstSessionNumber(GetParam().names)), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Names, SessionNumberAfter, ::testing::ValuesIn(kNumbers),
                         [](const auto& row) { return std::string(row.param.name); });

struct TForeignCase {
    const char* name;
    std::vector<std::string> names;
    const char* message;
};

// A single name that is no number stops the numbering when it sorts greatest, even beside a good
// log name: 'n' is above '1', so "notes" is tried and "10000001" is not.
const TForeignCase kForeign[] = {
    {"WordName", {"10000001.log", "notes.log"}, "'notes' is not a valid integer value"},
    {"BlanksKeptInTheMessage", {" notes.log"}, "' notes' is not a valid integer value"},
    {"NothingBeforeTheDot", {".log"}, "'' is not a valid integer value"},
    {"TrailingBlank", {"5 .log"}, "'5 ' is not a valid integer value"},
    {"HexBeyond32Bits", {"$100000000.log"}, "'$100000000' is not a valid integer value"},
    {"SignedBeyond32Bits", {"+2147483648.log"}, "'+2147483648' is not a valid integer value"},
    {"HighByteSortsAboveAscii",
     {"9.log", "\xE9t\xE9.log"},
     "'\xE9t\xE9' is not a valid integer value"},
};

class SessionNumberForeign : public ::testing::TestWithParam<TForeignCase> {};

TEST_P(SessionNumberForeign, GreatestNameThatIsNoNumberIsAConversionError) {
    try {
        FirstSessionNumber(GetParam().names);
        // Reached when nothing was thrown. Without it a row whose name converts after all would
        // pass unnoticed, as the message is compared in the handler alone.
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, SessionNumberForeign, ::testing::ValuesIn(kForeign),
                         [](const auto& row) { return std::string(row.param.name); });

// The bytes compare as unsigned values. As signed characters "\x80" would be -128 and sort below
// "\x7F", and names with accented letters would lose to plain digits.
TEST(GreatestName, ComparesBytesUnsignedWithPrefixesSmaller) {
    EXPECT_EQ(GreatestName({}), "");
    EXPECT_EQ(GreatestName({"abc", "ab"}), "abc");
    EXPECT_EQ(GreatestName({"Zeta", "alpha"}), "alpha");
    EXPECT_EQ(GreatestName({"\x80", "\x7F"}), "\x80");
    EXPECT_EQ(GreatestName({"9.log", "10000001.log", "89999999.log"}), "9.log");
    // The first bytes are equal here, so the second decides: '.' is 0x2E and '9' is 0x39, which
    // makes the longer name the greater.
    EXPECT_EQ(GreatestName({"9.log", "99999999.log"}), "99999999.log");
}

// The result carries no padding: the leading zeros of "00000010" are gone in "11", and the width
// comes back in PaddedNumber.
TEST(NextNumber, FollowsTheNumberItself) {
    EXPECT_EQ(NextNumber("00000010"), "11");
    EXPECT_EQ(NextNumber("2147483647"), "2147483648");
    EXPECT_EQ(NextNumber("2147483649"), "2147483650");
    EXPECT_EQ(NextNumber("-1"), "0");
}

} // namespace
