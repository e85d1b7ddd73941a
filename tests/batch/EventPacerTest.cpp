// When a front end's conversion host does its real work: at once for the first
// report, then every work period, with the clock read only now and then.
#include "batch/EventPacer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A clock that runs `nsPerReport` for every report made.
struct TSimulatedTime {
    std::int64_t reports = 0;
    std::int64_t nsPerReport = 0;
    std::int64_t extra = 0;
    int reads = 0;

    std::int64_t Now() {
        ++reads;
        return 1'000'000'000 + reports * nsPerReport + extra;
    }
};

} // namespace

TEST(EventPacer, FirstReportIsDueAtOnce) {
    TSimulatedTime time;
    TEventPacer pacer([&] { return time.Now(); });
    EXPECT_TRUE(pacer.Due());
}

TEST(EventPacer, NothingIsDueAgainWithinAWorkPeriodButTheMissIsKept) {
    TSimulatedTime time;
    TEventPacer pacer([&] { return time.Now(); });
    ASSERT_TRUE(pacer.Due());
    pacer.Done();
    EXPECT_FALSE(pacer.Missed());
    for (int i = 0; i < 10'000; ++i)
        ASSERT_FALSE(pacer.Due()) << i;
    EXPECT_TRUE(pacer.Missed());

    time.extra = TEventPacer::kWorkPeriod;
    bool due = false;
    for (std::int64_t i = 0; i < TEventPacer::kMaxBatch && !due; ++i)
        due = pacer.Due();
    EXPECT_TRUE(due) << "due within one batch once the period has passed";
    pacer.Done();
    EXPECT_FALSE(pacer.Missed());
}

struct TRateCase {
    std::int64_t nsPerReport;
    std::int64_t reports;
};

class EventPacerRate : public testing::TestWithParam<TRateCase> {};

TEST_P(EventPacerRate, WorksEveryPeriodAndReadsTheClockSeldom) {
    TSimulatedTime time;
    time.nsPerReport = GetParam().nsPerReport;
    TEventPacer pacer([&] { return time.Now(); });
    int works = 0;
    std::int64_t lastWork = 0;
    std::int64_t longestGap = 0;
    for (time.reports = 1; time.reports <= GetParam().reports; ++time.reports) {
        if (!pacer.Due())
            continue;
        ++works;
        std::int64_t now = time.reports * time.nsPerReport;
        longestGap = std::max(longestGap, now - lastWork);
        lastWork = now;
        pacer.Done();
    }
    std::int64_t duration = GetParam().reports * GetParam().nsPerReport;
    std::int64_t periods = duration / TEventPacer::kWorkPeriod;
    EXPECT_GE(works, periods * 9 / 10);
    EXPECT_LE(works, periods + 2);
    // Late by at most about one clock check, or one batch at a slow rate.
    EXPECT_LE(longestGap, TEventPacer::kWorkPeriod + 2 * TEventPacer::kCheckPeriod +
                              TEventPacer::kMaxBatch * time.nsPerReport / 1000);
    // The clock is read about once a check period, and never more often
    // than once a batch when reports come fast.
    EXPECT_LE(time.reads, duration / TEventPacer::kCheckPeriod * 2 +
                              GetParam().reports / TEventPacer::kMaxBatch * 2 + 2 * works + 10);
}

INSTANTIATE_TEST_SUITE_P(Rates, EventPacerRate,
                         testing::Values(TRateCase{15, 20'000'000},  // buffered: 2 GB/s
                                         TRateCase{1'000, 200'000},  // a call per byte
                                         TRateCase{100'000, 2'000}), // a slow disk
                         [](const auto& testCase) {
                             return "ReportEvery" + std::to_string(testCase.param.nsPerReport) +
                                    "ns";
                         });

TEST(EventPacer, AStretchIsDueOnceAWorkPeriodHasPassed) {
    TSimulatedTime time;
    TEventPacer pacer([&] { return time.Now(); });
    ASSERT_TRUE(pacer.DueNow());
    pacer.Done();
    time.extra = TEventPacer::kWorkPeriod - 1;
    EXPECT_FALSE(pacer.DueNow());
    EXPECT_TRUE(pacer.Missed());
    time.extra = TEventPacer::kWorkPeriod;
    EXPECT_TRUE(pacer.DueNow());
    pacer.Done();
    EXPECT_FALSE(pacer.Missed());
}

TEST(EventPacer, AChosenWorkPeriodPacesReportsAndStretchesAlike) {
    // The command line redraws its progress line far less often than the
    // window handles its events.
    constexpr std::int64_t kLinePeriod = 100'000'000;
    TSimulatedTime time;
    TEventPacer pacer([&] { return time.Now(); }, kLinePeriod);
    ASSERT_TRUE(pacer.Due());
    pacer.Done();
    time.extra = TEventPacer::kWorkPeriod;
    EXPECT_FALSE(pacer.DueNow());
    EXPECT_FALSE(pacer.DueByClock());
    bool due = false;
    for (std::int64_t i = 0; i < TEventPacer::kMaxBatch && !due; ++i)
        due = pacer.Due();
    EXPECT_FALSE(due);
    time.extra = kLinePeriod;
    EXPECT_TRUE(pacer.DueNow());
    EXPECT_TRUE(pacer.DueByClock());
}

TEST(EventPacer, EventsHandledBetweenWorksClearTheMissButNotTheNextWork) {
    TSimulatedTime time;
    TEventPacer pacer([&] { return time.Now(); });
    ASSERT_TRUE(pacer.DueNow());
    pacer.Done();
    // Files go by, each caught up on without being shown.
    for (int file = 1; file <= 10; ++file) {
        time.extra = file * TEventPacer::kWorkPeriod / 10 - 1;
        EXPECT_FALSE(pacer.DueByClock()) << file;
        EXPECT_FALSE(pacer.DueNow()) << file;
        EXPECT_TRUE(pacer.Missed()) << file;
        pacer.EventsHandled();
        EXPECT_FALSE(pacer.Missed()) << file;
    }
    // The work stays due a work period after the last shown one.
    time.extra = TEventPacer::kWorkPeriod;
    EXPECT_TRUE(pacer.DueByClock());
}
