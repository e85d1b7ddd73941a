// How the list of files shows each file's last result: a mark of its own
// shape as the item's icon, the mark's colour on the name, and the result in
// the item's tooltip and accessible text, so that nothing rests on colour
// alone.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QString>

#include <array>

class QListWidget;
class QListWidgetItem;

/// The last result of a file in a run.
enum class TFileMark { Done, Failed, Abandoned, Aborted };

/// The marks' icons, sharp at every size and scale, drawn for the list's
/// palette: readable on its background and on a selected row's highlight.
class TFileMarks {
public:
    /// The marks for the application's palette.
    TFileMarks();
    /// The marks for `palette`.
    explicit TFileMarks(const QPalette& palette);

    /// The icon of `mark`: a check, a cross, a struck-through circle, a dash.
    const QIcon& Icon(TFileMark mark) const;
    /// The colour of `mark`, readable on a light background.
    static QColor Colour(TFileMark mark);
    /// The colour of `mark`, readable on `background`.
    static QColor Colour(TFileMark mark, const QColor& background);
    /// The word for `mark`, as a screen reader says it.
    static QString Word(TFileMark mark);

    /// Marks `item` with `mark`; its tooltip is the item's text and then
    /// `detail`, the result as the user reads it. The colours follow the
    /// palette of the item's list.
    void Mark(QListWidgetItem& item, TFileMark mark, const QString& detail);
    /// Takes the mark off every item of `list`.
    static void Clear(QListWidget& list);
    /// Takes the mark off `item`.
    static void Unmark(QListWidgetItem& item);

private:
    void Draw(const QPalette& palette);

    // The list's background and highlight the icons were drawn for.
    QColor m_Background;
    QColor m_Highlight;
    std::array<QIcon, 4> m_Icons;
};
