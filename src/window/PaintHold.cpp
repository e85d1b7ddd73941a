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
