/*
 * Watch wraps a callback in an application-wide event filter, which runs m_Before ahead of the
 * first event other than an update request.
 */
#include "window/FirstEventWatch.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

TFirstEventWatch::TFirstEventWatch(std::function<void()> before) : m_Before(std::move(before)) {}

void TFirstEventWatch::Watch(const std::function<void()>& handle) {
    QCoreApplication* application = QCoreApplication::instance();
    m_Waiting = true;
    application->installEventFilter(this);
    handle();
    application->removeEventFilter(this);
    m_Waiting = false;
}

bool TFirstEventWatch::eventFilter(QObject*, QEvent* event) {
    // A repaint shows nothing to anyone while the paint hold keeps it.
    if (m_Waiting && event->type() != QEvent::UpdateRequest) {
        // Cleared before the call, so that events m_Before itself causes do not call it again.
        m_Waiting = false;
        m_Before();
    }
    return false;
}
