// Handling a window's events while its repaint waits. A run of small files
// must hear a Stop between any two files, but a repaint after every file
// cost more than converting a 4 KiB file (bench/SmallFilesBench): the
// events are handled at once, and what changed is painted at the run's
// paced moments, where nobody can see the difference.
#pragma once

class QEvent;
class QWidget;

class TPaintHold {
public:
    /// Holds the repaints of the top-level `window`.
    explicit TPaintHold(QWidget& window) : m_Window(window) {}

    /// Handles the waiting events; a repaint they ask for waits for the
    /// next call of HandleEvents or Release. A dialog opened meanwhile, in
    /// an event loop of its own, paints as usual.
    void HandleEventsWithoutPaint();
    /// Handles the waiting events, painting what changed since the last
    /// paint, held repaints included.
    void HandleEvents();
    /// Asks for the held repaint, if any, through the event loop.
    void Release();
    /// Called by the window's own event handler first: true when `event`
    /// is a repaint to hold, which it then keeps for later.
    bool Holds(const QEvent& event);

private:
    QWidget& m_Window;
    // The event loop's nesting while events are handled without painting;
    // -1 when they are not.
    int m_HoldingLevel = -1;
    bool m_Owed = false;
};
