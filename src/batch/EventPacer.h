// When a front end's conversion host does its real work. The conversion
// reports progress every 32 bytes, far more often than a label can be
// repainted, a terminal line redrawn or the event loop polled at no visible
// cost, so the host shows a report and handles waiting events only once per
// work period (bench/WindowHostBench.cpp measures what the window's host
// costs). On the hot
// path that decision is one integer countdown; the clock is read only when
// the countdown runs out, and the countdown is re-aimed from the rate seen.
#pragma once

#include <cstdint>
#include <functional>

class TEventPacer {
public:
    /// A monotonic clock in nanoseconds.
    using TClock = std::function<std::int64_t()>;

    /// How long the window may go without handling events while converting.
    static constexpr std::int64_t kWorkPeriod = 10'000'000;
    /// How often, at the rate seen, the clock is read to see whether work is due.
    static constexpr std::int64_t kCheckPeriod = 1'000'000;
    /// The most reports between two clock reads (64 KiB of conversion).
    static constexpr std::int64_t kMaxBatch = 2048;

    /// A pacer on the steady clock, or on `clock` in tests, that has work
    /// done every `workPeriod` nanoseconds.
    explicit TEventPacer(TClock clock = {}, std::int64_t workPeriod = kWorkPeriod);

    /// The steady clock in nanoseconds, which paces a run unless a test
    /// gives another.
    static std::int64_t SteadyNow();

    /// Called at every progress report: true when the host should show this
    /// report and handle waiting events now.
    bool Due() {
        if (--m_Countdown > 0)
            return false;
        return Check();
    }
    /// Called for a stretch of reports at once, or while the conversion
    /// waits: true when the work period has passed since the host last
    /// handled events. Reads the clock every time.
    bool DueNow();
    /// Between pieces of work that make no reports (the files of a run): true
    /// when a work period has passed since the host last handled events.
    bool DueByClock() const { return m_Clock() - m_LastWork >= m_WorkPeriod; }
    /// The host has shown a report and handled the waiting events.
    void Done();
    /// The host has handled the waiting events but shown nothing: the next
    /// work is due when it would have been.
    void EventsHandled() {
        m_Countdown = m_Batch;
        m_Missed = false;
    }
    /// True when reports were passed over since the host last handled events.
    bool Missed() const { return m_Missed || m_Countdown != m_Batch; }

private:
    bool Check();

    TClock m_Clock;
    std::int64_t m_WorkPeriod;
    std::int64_t m_Countdown = 1;
    std::int64_t m_Batch = 1;
    std::int64_t m_LastCheck = 0;
    std::int64_t m_LastWork = 0;
    bool m_Missed = false;
};
