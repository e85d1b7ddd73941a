// Qt's own setUpdatesEnabled(false/true) was tried in place of this hold, on
// the window's batch run of bench/SmallFilesBench (10,000 files of 4 KiB on
// tmpfs, 20 rounds interleaved with the hold, on a machine loaded by other
// builds): it was no faster, 0.99x the hold's time and 0.94x its processor
// time (medians of the rounds' ratios, which spread from 0.6x to 1.8x). The
// hold stays, as it does what updatesEnabled cannot: it repaints only what
// changed, where updates turned on again repaint every widget, and a dialog
// opened from an event handled meanwhile paints the window behind it.
#include "window/PaintHold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QWidget>

#include <utility>

TPaintHold::TPaintHold(QWidget& window, TClock clock)
    : m_Window(window), m_Clock(clock ? std::move(clock) : TEventPacer::SteadyNow),
      m_LastPaint(m_Clock() - kPaintPeriod) {}

void TPaintHold::HandleEventsWithoutPaint() {
    m_HoldingLevel = QThread::currentThread()->loopLevel();
    QCoreApplication::processEvents();
    m_HoldingLevel = -1;
}

void TPaintHold::HandleEvents() {
    const std::int64_t now = m_Clock();
    if (now - m_LastPaint < kPaintPeriod) {
        HandleEventsWithoutPaint();
        return;
    }
    m_LastPaint = now;
    Release();
    QCoreApplication::processEvents();
}

void TPaintHold::Release() {
    if (!m_Owed)
        return;
    m_Owed = false;
    // The widgets' changes are still marked to be painted, but whether and
    // when the window asks again for the repaint it was refused is the
    // platform's affair: the request that was held is made again here.
    QCoreApplication::postEvent(&m_Window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

bool TPaintHold::Holds(const QEvent& event) {
    if (event.type() != QEvent::UpdateRequest || m_HoldingLevel < 0 ||
        QThread::currentThread()->loopLevel() != m_HoldingLevel)
        return false;
    m_Owed = true;
    return true;
}
