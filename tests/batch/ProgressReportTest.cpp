// The last report of a stretch of progress calls, as the front ends show it.
#include "batch/ProgressReport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Checks which report survives when one call to Take covers a whole stretch of bytes. Reports fall
// on multiples of 32 after the start and up to the end; Take returns where they stopped, and the
// object keeps the last one.
struct TStretchCase {
    const char* name;
    std::int64_t from;
    std::int64_t end;
    std::int64_t reached; // where the stretch's reports end
    std::int64_t shown;   // the report kept; 0 for none
};

void PrintTo(const TStretchCase& c, std::ostream* out) {
    *out << c.name;
}

// From 0 to 1000 the last step is 31 * 32 = 992. From 40 to 70 only 64 fits, and between 32 and 63
// there is none, so the start comes back and nothing is kept.
const TStretchCase kStretchCases[] = {
    {"EndsOnAStep", 0, 96, 96, 96},         {"EndsBetweenSteps", 0, 1000, 992, 992},
    {"HoldsNoStep", 32, 63, 32, 0},         {"EmptyWhileTheCopyWaits", 992, 1000, 992, 0},
    {"StartsBetweenSteps", 40, 70, 64, 64},
};

class ProgressReportStretch : public testing::TestWithParam<TStretchCase> {};

TEST_P(ProgressReportStretch, KeepsTheStretchsLastReport) {
    const TStretchCase& c = GetParam();
    TProgressReport report;
    EXPECT_EQ(report.Take(c.from, c.end, 5000), c.reached);
    EXPECT_EQ(report.count, c.shown);
    EXPECT_EQ(report.total, c.shown > 0 ? 5000 : 0);
}

INSTANTIATE_TEST_SUITE_P(Stretches, ProgressReportStretch, testing::ValuesIn(kStretchCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ProgressReport, AStretchWithoutAReportKeepsTheOneBefore) {
    TProgressReport report;
    report.Take(0, 100, 200);
    // The next step after 96 is 128, beyond 120, so the report of the first call must stay.
    report.Take(96, 120, 200);
    EXPECT_EQ(report.count, 96);
    EXPECT_EQ(report.total, 200);
}

} // namespace
