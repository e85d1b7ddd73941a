// The JSON lines for scripts: every name, whatever its bytes, comes back
// from a strict reader as the bytes it was.
#include "cli/JsonLines.h"
#include "CliFixture.h"
#include "JsonReader.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One name to send through writer and reader. The bytes are a std::string, not a char pointer, so
// that a name may hold a NUL byte.
struct TNameCase {
    const char* name;
    std::string bytes;
};

// googletest finds this overload by the argument's type and shows the case's name in messages;
// without it, it would dump the raw bytes of the struct.
void PrintTo(const TNameCase& value, std::ostream* os) {
    *os << value.name;
}

} // namespace

class JsonNameTest : public ::testing::TestWithParam<TNameCase> {};

TEST_P(JsonNameTest, AStrictReaderGetsTheSameBytesBack) {
    const std::string json = TJsonObject().Text("name", GetParam().bytes).Json();
    const TJsonValue value = ReadJson(json);
    EXPECT_EQ(value["name"].text, GetParam().bytes) << json;
    // Nothing in a line acts on a terminal that shows it.
    for (const char c : json) {
        // Without the cast, where char is signed, bytes from 0x80 up would be negative and fail
        // the comparison with 0x20.
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << json;
    }
}

// A string with a NUL inside needs its length given, as in "a\0b" with 3. The "b" after \x7f and
// \x85 stands apart because it is a hex digit and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cli, JsonNameTest,
    ::testing::Values(TNameCase{"Plain", "a.txt"}, TNameCase{"Spaces", "my file .txt"},
                      TNameCase{"Quotes", "say \"hi\"\\now"},
                      TNameCase{"LineEnds", "one\ntwo\r\nthree\t"},
                      TNameCase{"Controls", std::string("a\x01\x1b[31m\x7f", 9) + "b"},
                      TNameCase{"Utf8", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
                      TNameCase{"C1Control", "a\xc2\x85"
                                             "b"},
                      TNameCase{"Latin1", "caf\xe9"}, TNameCase{"CutCharacter", "\xe2\x82"},
                      TNameCase{"Overlong", "\xc0\xaf"},
                      TNameCase{"EncodedSurrogate", "\xed\xb3\x80"},
                      TNameCase{"NulByte", std::string("a\0b", 3)}),
    TCaseName());

TEST(JsonLines, BytesThatAreNotUtf8AreWrittenAsLowSurrogates) {
    EXPECT_EQ(JsonString("caf\xe9"), "\"caf\\udce9\"");
    // These three bytes have the shape of a UTF-8 character, but decode to the surrogate U+DCC0,
    // which UTF-8 forbids, so each byte is escaped by itself as 0xDC00 plus its value.
    EXPECT_EQ(JsonString("\xed\xb3\x80"), "\"\\udced\\udcb3\\udc80\"");
    EXPECT_EQ(JsonString("caf\xc3\xa9"), "\"caf\xc3\xa9\"");
}

TEST(JsonLines, MembersKeepTheirOrderAndKinds) {
    const std::string json = TJsonObject()
                                 .Text("input", "a")
                                 .TextOrNull("output", std::optional<std::string>())
                                 .Number("bytes", std::int64_t{1} << 40)
                                 .NumberOrNull("none", std::optional<std::int64_t>())
                                 .Flag("changed", true)
                                 .Objects("list", {TJsonObject().Flag("x", false), TJsonObject()})
                                 .Json();
    // The order can be checked only on the text: the reader keeps members in a std::map, which
    // sorts them by key. The number is 2 to the 40th, too large for 32 bits.
    EXPECT_EQ(json, "{\"input\":\"a\",\"output\":null,\"bytes\":1099511627776,\"none\":null,"
                    "\"changed\":true,\"list\":[{\"x\":false},{}]}");
    const TJsonValue value = ReadJson(json);
    EXPECT_TRUE(value["output"].IsNull());
    EXPECT_EQ(value["bytes"].number, std::int64_t{1} << 40);
    EXPECT_EQ(value["list"].items.size(), 2u);
}

TEST(JsonLines, AFailedWriteIsTold) {
    // Linux opens this device normally but fails writes to it with "no space left". A line this
    // short fits the stdio buffer, so the error shows only once the buffer is flushed, which has
    // to happen before WriteJsonLine returns.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    EXPECT_FALSE(WriteJsonLine(full, TJsonObject().Text("a", "b")));
    std::fclose(full);
}
