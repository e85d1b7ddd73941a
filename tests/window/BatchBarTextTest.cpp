// The text on the whole run's bar: the percentage, and the time left once
// the run has gone on long enough to tell.
#include "window/BatchBarText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TBarCase {
    // Becomes the suffix of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* name;
    std::int64_t done;
    std::int64_t total;
    std::int64_t elapsedMs;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TBarCase; without it a failure would dump the struct's raw bytes.
void PrintTo(const TBarCase& c, std::ostream* out) {
    *out << c.name;
}

class BatchBarTextTest : public testing::TestWithParam<TBarCase> {};

} // namespace

TEST_P(BatchBarTextTest, ShowsThePercentageAndTheTimeLeftAtTheRateSoFar) {
    const TBarCase& c = GetParam();
    EXPECT_EQ(BatchBarText(c.done, c.total, c.elapsedMs).toStdString(), c.text);
}

// The time left is elapsed * (total - done) / done, rounded up: 100 of 1000 in 10 s leaves 90 s,
// shown as 2 min. The percentage rounds down, so 999 of 1000 is 99%. LargeFiles has counts beyond
// 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Window, BatchBarTextTest,
    testing::Values(TBarCase{"Start", 0, 1000, 0, "0%"},
                    TBarCase{"NothingDoneYetGivesNoEstimate", 0, 1000, 5000, "0%"},
                    TBarCase{"TooEarlyToTell", 500, 1000, 100, "50%"},
                    TBarCase{"HalfInTwoSeconds", 500, 1000, 2000, "50%, about 2 s left"},
                    TBarCase{"SecondsRoundUp", 999, 1000, 2000, "99%, about 1 s left"},
                    TBarCase{"Minutes", 250, 1000, 60000, "25%, about 3 min left"},
                    TBarCase{"MinutesRoundUp", 100, 1000, 10000, "10%, about 2 min left"},
                    TBarCase{"Hours", 1, 100, 60000, "1%, about 1 h 39 min left"},
                    TBarCase{"Finished", 1000, 1000, 9000, "100%"},
                    TBarCase{"EmptyRun", 0, 0, 9000, "0%"},
                    TBarCase{"LargeFiles", std::int64_t{3} << 40, std::int64_t{4} << 40, 30000,
                             "75%, about 10 s left"}),
    [](const testing::TestParamInfo<TBarCase>& param) { return param.param.name; });
