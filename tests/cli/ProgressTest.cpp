// The progress line: drawn on a terminal and cleared before the result line;
// nothing of it with -q or when standard error is not a terminal.
#include "CliFixture.h"

#include "cli/ProgressLine.h"

#include <gmock/gmock.h>

using ::testing::EndsWith;
using ::testing::HasSubstr;

namespace {

// Streams for a run whose standard error counts as a terminal, which the progress line needs.
TStreams OnTerminal() {
    TStreams streams;
    streams.errOnTerminal = true;
    return streams;
}

} // namespace

TEST_F(CliTest, ProgressLineIsDrawnOnATerminalAndCleared) {
    // 8 << 20 is 8,388,608 bytes, the "8.0 MiB" expected below.
    Input("a.bin", std::string(8 << 20, 'a'));
    TCliResult result = Run({"-t", "atob", "a.bin"}, OnTerminal());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "a.bin -> C1_a.bin: Done\n");
    // "\r" goes back to the first column and "\033[K" erases to the end of the line. Each drawing
    // opens with the pair, and a last pair with nothing after it clears the line.
    EXPECT_THAT(result.err, HasSubstr("\r\033[Ka.bin: "));
    EXPECT_THAT(result.err, HasSubstr(" of 8.0 MiB"));
    EXPECT_THAT(result.err, EndsWith("\r\033[K"));
}

// The program started on a real terminal finds it is one.
TEST_F(CliProcessTest, ProgressLineReachesARealTerminal) {
    Input("a.bin", std::string(8 << 20, 'a'));
    TCliResult result = RunProcess({"-t", "atob", "a.bin"}, OnTerminal());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "a.bin -> C1_a.bin: Done\n");
    EXPECT_THAT(result.err, HasSubstr("\r\033[Ka.bin: "));
    EXPECT_THAT(result.err, EndsWith("\r\033[K"));
}

TEST_F(CliTest, NoProgressLineWhenQuietOrNotOnATerminal) {
    Input("a.bin", std::string(8 << 20, 'a'));
    TCliResult quiet = Run({"-q", "-t", "atob", "a.bin"}, OnTerminal());
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.err, "");
    TCliResult captured = Run({"-t", "atob", "a.bin"});
    EXPECT_EQ(captured.status, 0);
    EXPECT_EQ(captured.err, "");
    // The quiet run before it already took C1_a.bin in the same folder.
    EXPECT_EQ(captured.out, "a.bin -> C2_a.bin: Done\n");
}

struct TLineCase {
    const char* name;
    std::int64_t done;
    std::int64_t total;
    // Time spent so far, from which the rate comes; 0 gives neither rate nor time left.
    double seconds;
    // Columns of the terminal; 0 sets no limit.
    std::size_t width;
    const char* text;
};

// GoogleTest finds this by argument lookup and shows the case's name in place of its raw bytes.
void PrintTo(const TLineCase& line, std::ostream* os) {
    *os << line.name;
}

class ProgressLineTextTest : public ::testing::TestWithParam<TLineCase> {};

TEST_P(ProgressLineTextTest, ShowsDoneTotalRateAndTimeLeft) {
    const TLineCase& line = GetParam();
    EXPECT_EQ(ProgressLineText("a.bin", line.done, line.total, line.seconds, line.width),
              line.text);
}

// Halfway: 1 MiB in 2 s is 512 KiB/s, so the other 1 MiB takes 2 s. Hours: 4,095 MiB remain at 1
// MiB/s, and 4,095 s is 1:08:15; its total needs the 64-bit type, as 4 << 30 overflows a 32-bit
// int. At the end the rate stays but no time is left to show. The full narrow text has 21
// characters and is still shortened at width 21, to 20, which leaves the last column free.
INSTANTIATE_TEST_SUITE_P(
    Cli, ProgressLineTextTest,
    ::testing::Values(
        TLineCase{"AtTheStart", 32, 1000, 0, 0, "a.bin: 32 B of 1000 B"},
        TLineCase{"Halfway", 1 << 20, 2 << 20, 2.0, 0,
                  "a.bin: 1.0 MiB of 2.0 MiB, 512.0 KiB/s, 0:02 left"},
        TLineCase{"Hours", 1 << 20, std::int64_t{4} << 30, 1.0, 0,
                  "a.bin: 1.0 MiB of 4.0 GiB, 1.0 MiB/s, 1:08:15 left"},
        TLineCase{"AtTheEnd", 3 << 10, 3 << 10, 1.0, 0, "a.bin: 3.0 KiB of 3.0 KiB, 3.0 KiB/s"},
        TLineCase{"NameGivesWayToANarrowTerminal", 32, 1000, 0, 21, "a...: 32 B of 1000 B"}),
    TCaseName());
