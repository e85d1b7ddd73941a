// The integer syntax shared by tables, settings and log numbers, and trimming.
#include "runtime/IntegerSyntax.h"
#include "runtime/IoError.h"

#include <gtest/gtest.h>

namespace {

// Runs TryStrToInt over one table of accepted texts with their values and one of refused texts,
// then checks the conversion error's message and Trim. The conversion does no trimming itself, so
// blanks around a number make it fail.
struct TValueCase {
    const char* text;
    std::int32_t value;
};

// Hexadecimal digits fill 32 bits that are read as signed: "$FFFFFFFF" is -1 and "$80000000" the
// smallest value. Leading zeros do not count towards the size. The smallest value is written as a
// subtraction because 2147483648 does not fit an int.
const TValueCase kValues[] = {
    {"0", 0},
    {"97", 97},
    {"+65", 65},
    {"-1", -1},
    {"007", 7},
    {"-0", 0},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"00000000002147483647", 2147483647},
    {"$41", 65},
    {"x41", 65},
    {"X41", 65},
    {"0x61", 97},
    {"0X61", 97},
    {"$ff", 255},
    {"$aBcD", 0xABCD},
    {"$FFFFFFFF", -1},
    {"$80000000", -2147483647 - 1},
    {"$000000000000007F", 127},
    {"0x0", 0},
};

// A sign goes with decimal digits only, and values one past either limit are refused rather than
// wrapped.
const char* const kFailures[] = {
    "",     "+",          "-",           "$",           "x",          "0x",          "X",
    "-$61", "+$61",       "$-61",        "$+61",        "6 5",        "65x",         "65 ",
    " 65",  "2147483648", "-2147483649", "99999999999", "$100000000", "0x123456789", "$G",
    "1e3",  "0b1",        "--1",         "65=97",       "6\t5",
};

} // namespace

TEST(IntegerSyntax, AcceptsDecimalAndHexadecimalForms) {
    for (const TValueCase& c : kValues) {
        std::optional<std::int32_t> value = TryStrToInt(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
    }
}

TEST(IntegerSyntax, RejectsEverythingElse) {
    for (const char* text : kFailures)
        EXPECT_FALSE(TryStrToInt(text).has_value()) << '"' << text << '"';
}

TEST(IntegerSyntax, ConvertErrorNamesTheTextThatIsNoInteger) {
    EXPECT_EQ(TryStrToInt("$10"), 16);
    EXPECT_FALSE(TryStrToInt("notes").has_value());
    EXPECT_STREQ(EConvertError("notes").what(), "'notes' is not a valid integer value");
}

TEST(Trim, RemovesCodesUpToBlankAtBothEndsOnly) {
    EXPECT_EQ(Trim(" \t\r\n\x01 65 = 97 \x1f\x20"), "65 = 97");
    // The length is given because the text starts with a NUL, at which a plain literal would end.
    EXPECT_EQ(Trim(std::string_view("\0a\0", 3)), "a");
    // Bytes from 0x80 up must be compared as unsigned; as signed chars they would be negative and
    // be cut like blanks.
    EXPECT_EQ(Trim("\xa0x\xff"), "\xa0x\xff");
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(Trim(""), "");
}
