#include "window/DialogFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The frame that the desktop draws around `window`; none before it shows.
QMargins FrameOf(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Once the dialog shows, its own frame is known: the dialog is cut to the
// free area less that frame and moved into it.
class TScreenKeeper : public QObject {
public:
    explicit TScreenKeeper(QWidget& dialog) : QObject(&dialog), m_Dialog(dialog) {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_Dialog && event->type() == QEvent::Show)
            KeepOnScreen();
        return QObject::eventFilter(watched, event);
    }

private:
    void KeepOnScreen() {
        const QRect available = m_Dialog.screen()->availableGeometry();
        const QMargins frame = FrameOf(m_Dialog);
        const QSize room = available.size().shrunkBy(frame);
        if (m_Dialog.width() > room.width() || m_Dialog.height() > room.height())
            m_Dialog.resize(m_Dialog.size().boundedTo(room));
        const QRect outer = m_Dialog.frameGeometry();
        const int x = std::clamp(outer.left(), available.left(),
                                 std::max(available.right() + 1 - outer.width(), available.left()));
        const int y =
            std::clamp(outer.top(), available.top(),
                       std::max(available.bottom() + 1 - outer.height(), available.top()));
        if (x != outer.left() || y != outer.top())
            m_Dialog.move(x, y);
    }

    QWidget& m_Dialog;
};

} // namespace

void FitDialogToScreen(QWidget& dialog) {
    const QWidget* owner =
        dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
    QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // The dialog's own frame is not known before it shows: its parent's
    // stands in for it until then.
    const QMargins frame = owner != nullptr && owner->isVisible() ? FrameOf(*owner) : QMargins();
    const QSize room = screen->availableGeometry().size().shrunkBy(frame);
    dialog.ensurePolished();
    if (dialog.layout() != nullptr)
        dialog.layout()->activate();
    const QSize wanted = dialog.size().expandedTo(dialog.sizeHint());
    dialog.resize(wanted.boundedTo(room).expandedTo(dialog.minimumSizeHint().boundedTo(room)));
    new TScreenKeeper(dialog);
}
