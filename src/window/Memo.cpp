#include "window/Memo.h"

#include <QEvent>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

int TMemo::LineHeight() const {
    // The plain text layout stacks lines by the font's full line spacing.
    return fontMetrics().lineSpacing();
}

void TMemo::FitWholeLines() {
    // The text area ends right below the last line that fits whole; the box
    // keeps its place and size in the layout.
    int room = contentsRect().height();
    int margin = static_cast<int>(std::lround(document()->documentMargin()));
    int lines = std::max(1, (room - margin) / LineHeight());
    int shown = std::min(room, margin + lines * LineHeight());
    setViewportMargins(0, 0, 0, room - shown);
}

void TMemo::resizeEvent(QResizeEvent* event) {
    FitWholeLines();
    QPlainTextEdit::resizeEvent(event);
}

void TMemo::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::ContentsRectChange)
        FitWholeLines();
}
