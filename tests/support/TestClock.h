// A clock for tests: a run, a log or a session start at a time the test
// knows, so that the names and lines they write can be compared.
#pragma once

#include "session/Clock.h"

#include <ctime>

/// Gives the time it was last set to: 15 December 2026, 08:00:00 at first.
class TFixedClock : public IClock {
public:
    TFixedClock() { Set(8, 0, 0); }

    std::tm Now() const override { return m_Time; }

    /// Sets the time to the given hour, minute and second of `day` December
    /// 2026.
    void Set(int hour, int minute, int second, int day = 15) {
        m_Time = {};
        m_Time.tm_year = 126;
        m_Time.tm_mon = 11;
        m_Time.tm_mday = day;
        m_Time.tm_hour = hour;
        m_Time.tm_min = minute;
        m_Time.tm_sec = second;
    }

private:
    std::tm m_Time{};
};
