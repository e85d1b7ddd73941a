#include "batch/EventPacer.h"

#include <algorithm>
#include <chrono>
#include <utility>

std::int64_t TEventPacer::SteadyNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

TEventPacer::TEventPacer(TClock clock, std::int64_t workPeriod)
    : m_Clock(clock ? std::move(clock) : SteadyNow), m_WorkPeriod(workPeriod) {
    // The first report of all is due at once, so that progress shows early.
    m_LastCheck = m_Clock();
    m_LastWork = m_LastCheck - m_WorkPeriod;
}

bool TEventPacer::Check() {
    std::int64_t now = m_Clock();
    std::int64_t elapsed = std::max<std::int64_t>(now - m_LastCheck, 1);
    m_Batch = std::clamp(m_Batch * kCheckPeriod / elapsed, std::int64_t{1}, kMaxBatch);
    m_Countdown = m_Batch;
    m_LastCheck = now;
    if (now - m_LastWork >= m_WorkPeriod)
        return true;
    m_Missed = true;
    return false;
}

bool TEventPacer::DueNow() {
    if (DueByClock())
        return true;
    m_Missed = true;
    return false;
}

void TEventPacer::Done() {
    // The time the work took is left out of the next rate.
    m_LastCheck = m_Clock();
    m_LastWork = m_LastCheck;
    m_Countdown = m_Batch;
    m_Missed = false;
}
