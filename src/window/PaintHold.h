// Handling a window's events while its repaint waits. A run of small files
// must hear a Stop between any two files, but a repaint after every file
// cost more than converting a 4 KiB file, and even a repaint at every paced
// moment of a run (100 a second) took a tenth of its time
// (bench/SmallFilesBench): events are handled at once, and what changed is
// painted at most every paint period, more often than a screen can show a
// progress bar move.
#pragma once

#include "batch/EventPacer.h"

#include <cstdint>

class QEvent;
class QWidget;

class TPaintHold {
public:
    /// A monotonic clock in nanoseconds, as the run's pacer reads.
    using TClock = TEventPacer::TClock;

    /// The shortest time between two paints that HandleEvents allows.
    static constexpr std::int64_t kPaintPeriod = 40'000'000;

    /// Holds the repaints of the top-level `window`, timed by the steady
    /// clock or by `clock` in tests.
    explicit TPaintHold(QWidget& window, TClock clock = {});

    /// Handles the waiting events; a repaint they ask for waits for the
    /// next call of HandleEvents or Release. A dialog opened meanwhile, in
    /// an event loop of its own, paints as usual.
    void HandleEventsWithoutPaint();
    /// Handles the waiting events, painting what changed since the last
    /// paint, held repaints included, once a paint period has passed since
    /// the last paint; before that, as HandleEventsWithoutPaint.
    void HandleEvents();
    /// Asks for the held repaint, if any, through the event loop.
    void Release();
    /// Called by the window's own event handler first: true when `event`
    /// is a repaint to hold, which it then keeps for later.
    bool Holds(const QEvent& event);

private:
    QWidget& m_Window;
    TClock m_Clock;
    std::int64_t m_LastPaint;
    // The event loop's nesting while events are handled without painting;
    // -1 when they are not.
    int m_HoldingLevel = -1;
    bool m_Owed = false;
};
