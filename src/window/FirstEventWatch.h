// Handling events with something done before the first of them, if any
// comes. Between two files of a run the window handles whatever came in
// meanwhile, which is nearly always nothing: what the run holds back from
// the screen is shown only when an event is there to find it.
#pragma once

#include <QObject>

#include <functional>

class QEvent;

class TFirstEventWatch : public QObject {
public:
    /// A watch that calls `before` ahead of the first event it sees.
    explicit TFirstEventWatch(std::function<void()> before);

    /// Calls `handle`, which handles the application's waiting events, and
    /// `before` ahead of the first of them that is not a repaint.
    void Watch(const std::function<void()>& handle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_Before;
    bool m_Waiting = false;
};
