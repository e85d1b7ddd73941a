// File names as the session log writes them.
#include "session/LoggedName.h"

#include <gtest/gtest.h>

namespace {

// Compares names with their logged text, in which control bytes become \x and two upper-case hex
// digits while a byte such as 0xE9 stays as it is.
struct TNameCase {
    std::string name;
    const char* logged;
};

const TNameCase kNames[] = {
    {"/data/plain name.txt", "/data/plain name.txt"},
    {"/data/\xE9t\xE9.txt", "/data/\xE9t\xE9.txt"},
    {"/data/\x01\t.txt", "/data/\\x01\\x09.txt"},
    {"/data/\x1B[2J\x1B]0;title\x07", "/data/\\x1B[2J\\x1B]0;title\\x07"},
    {"/data/a\x7F~", "/data/a\\x7F~"},
    {"/data/a\rb", "/data/a\\x0Db"},
    {"/data/a\nb", "/data/a\\x0Ab"},
    {"/data/a\r\nConverting forged", "/data/a\\x0D\\x0AConverting forged"},
    {"/data/a\x1A", "/data/a\\x1A"},
    {"/data/a\\x0Db", "/data/a\\x5Cx0Db"},
    {"", ""},
};

// The backslash is escaped too, so a name holding the four characters \x0D is logged as \x5Cx0D
// and cannot be taken for an escaped carriage return.
TEST(LoggedName, EscapesControlBytesAndTheEscapeCharacterOnly) {
    for (const TNameCase& c : kNames)
        EXPECT_EQ(LoggedName(c.name), c.logged) << c.name;
}

} // namespace
