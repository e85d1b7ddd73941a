// The marks of the list of files: icons drawn with the painter, colours and
// the texts that go with them.
#include "window/FileMarks.h"

#include "window/Contrast.h"

#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Beside the name's bytes (Qt::UserRole, ListBoxes): which mark an item
// shows, so that clearing passes over the items without one.
constexpr int kMarkRole = Qt::UserRole + 1;

// Drawn at these sides; the icon scales the nearest for any other size and
// for the screen's scale factor.
constexpr int kIconSides[] = {16, 24, 32, 48, 64};

// One shape per mark, on a square of side 1.
QPainterPath MarkShape(TFileMark mark) {
    QPainterPath path;
    switch (mark) {
    case TFileMark::Done:
        path.moveTo(0.18, 0.54);
        path.lineTo(0.41, 0.77);
        path.lineTo(0.84, 0.27);
        break;
    case TFileMark::Failed:
        path.moveTo(0.24, 0.24);
        path.lineTo(0.76, 0.76);
        path.moveTo(0.76, 0.24);
        path.lineTo(0.24, 0.76);
        break;
    case TFileMark::Abandoned:
        path.addEllipse(QPointF(0.5, 0.5), 0.33, 0.33);
        path.moveTo(0.27, 0.73);
        path.lineTo(0.73, 0.27);
        break;
    case TFileMark::Aborted:
        path.moveTo(0.24, 0.5);
        path.lineTo(0.76, 0.5);
        break;
    }
    return path;
}

QPixmap MarkPixmap(const QColor& colour, TFileMark mark, int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side, side);
    // Strokes about two pixels wide at the smallest size.
    QPen pen(colour, 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(MarkShape(mark));
    return pixmap;
}

QIcon MakeIcon(TFileMark mark, const QColor& background, const QColor& highlight) {
    QIcon icon;
    for (int side : kIconSides) {
        // The same picture when the list is disabled, and on a selected
        // row's highlight the mark's colour made readable there: the mark's
        // shape must stay readable.
        const QPixmap pixmap = MarkPixmap(TFileMarks::Colour(mark, background), mark, side);
        icon.addPixmap(pixmap, QIcon::Normal);
        icon.addPixmap(pixmap, QIcon::Disabled);
        icon.addPixmap(MarkPixmap(TFileMarks::Colour(mark, highlight), mark, side),
                       QIcon::Selected);
    }
    return icon;
}

} // namespace

TFileMarks::TFileMarks() : TFileMarks(QPalette()) {}

TFileMarks::TFileMarks(const QPalette& palette) {
    Draw(palette);
}

void TFileMarks::Draw(const QPalette& palette) {
    m_Background = palette.color(QPalette::Active, QPalette::Base);
    m_Highlight = palette.color(QPalette::Active, QPalette::Highlight);
    for (TFileMark mark :
         {TFileMark::Done, TFileMark::Failed, TFileMark::Abandoned, TFileMark::Aborted})
        m_Icons[static_cast<std::size_t>(mark)] = MakeIcon(mark, m_Background, m_Highlight);
}

const QIcon& TFileMarks::Icon(TFileMark mark) const {
    return m_Icons[static_cast<std::size_t>(mark)];
}

QColor TFileMarks::Colour(TFileMark mark) {
    // Each at a contrast of at least 4.5 to 1 on white.
    switch (mark) {
    case TFileMark::Done:
        return QColor(0x1a, 0x7f, 0x37);
    case TFileMark::Failed:
        return QColor(0xc6, 0x28, 0x28);
    case TFileMark::Abandoned:
        return QColor(0xa0, 0x4c, 0x00);
    case TFileMark::Aborted:
        return QColor(0x66, 0x66, 0x66);
    }
    return {};
}

QColor TFileMarks::Colour(TFileMark mark, const QColor& background) {
    return ReadableOn(Colour(mark), background);
}

QString TFileMarks::Word(TFileMark mark) {
    switch (mark) {
    case TFileMark::Done:
        return QStringLiteral("done");
    case TFileMark::Failed:
        return QStringLiteral("failed");
    case TFileMark::Abandoned:
        return QStringLiteral("abandoned");
    case TFileMark::Aborted:
        return QStringLiteral("aborted");
    }
    return {};
}

void TFileMarks::Mark(QListWidgetItem& item, TFileMark mark, const QString& detail) {
    const QPalette palette = item.listWidget() ? item.listWidget()->palette() : QPalette();
    if (palette.color(QPalette::Active, QPalette::Base) != m_Background ||
        palette.color(QPalette::Active, QPalette::Highlight) != m_Highlight)
        Draw(palette);
    item.setIcon(Icon(mark));
    item.setForeground(Colour(mark, m_Background));
    item.setToolTip(item.text() + QLatin1Char('\n') + detail);
    item.setData(Qt::AccessibleTextRole, item.text() + QStringLiteral(": ") + Word(mark));
    item.setData(Qt::AccessibleDescriptionRole, detail);
    item.setData(kMarkRole, static_cast<int>(mark));
}

void TFileMarks::Clear(QListWidget& list) {
    for (int row = 0; row < list.count(); ++row)
        Unmark(*list.item(row));
}

void TFileMarks::Unmark(QListWidgetItem& item) {
    if (!item.data(kMarkRole).isValid())
        return;
    item.setIcon(QIcon());
    item.setData(Qt::ForegroundRole, QVariant());
    // The tooltip an unmarked item has: its whole text.
    item.setToolTip(item.text());
    item.setData(Qt::AccessibleTextRole, QVariant());
    item.setData(Qt::AccessibleDescriptionRole, QVariant());
    item.setData(kMarkRole, QVariant());
}
