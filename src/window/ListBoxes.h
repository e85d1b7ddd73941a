// The window's list boxes: items that keep the exact bytes of a file name,
// the case-blind sorted list of files, and a list box that reports every
// choice of an item made by mouse or keyboard.
#pragma once

#include <QListWidget>

class QStyledItemDelegate;

#include <functional>
#include <string>
#include <vector>

/// A single-selection list box with items of a fixed height, a vertical
/// scroll bar when needed, and texts that do not fit cut in the middle.
class TListBox : public QListWidget {
public:
    TListBox(QWidget* parent, int itemHeight);

    /// Runs on every choice of an item by the user: a left click on an item
    /// (the one already selected included), or a key that selects one
    /// (Space, arrows, Home, End, Page Up/Down, a name's first letters).
    /// While it is set, anything else that would move the highlight (a right
    /// click, a click below the last item) leaves it on the item chosen last.
    std::function<void()> onClick;

    /// Forgets the item chosen last, after the list changed under it.
    void ForgetChoice() { m_ChosenRow = -1; }

    /// Chooses the item at `row` as a click on it would.
    void ChooseRow(int row);

    /// The ending that every item shares (".tbl"), which an item too wide
    /// for the list leaves off before its text is cut in the middle.
    void SetSharedEnding(const QString& ending);

    /// The text that the item at `row` shows on its line, as cut to fit.
    QString ShownText(int row) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override;

private:
    void Choose();
    void KeepChoice();

    QStyledItemDelegate* m_Delegate;
    int m_RowAtPress = -1;
    int m_ChosenRow = -1;
    bool m_SearchFound = false;
};

/// The file name, as bytes, of the item at `row`; out of range raises the
/// list's index error.
std::string ItemName(const QListWidget& list, int row);

/// The file names of all items, in list order.
std::vector<std::string> ItemNames(const QListWidget& list);

/// Shows `score` at the right end of the line of the item at `row`, and
/// `note` after the item's tooltip and as its accessible description; an
/// empty `score` and `note` take them off.
void SetItemScore(QListWidget& list, int row, const QString& score, const QString& note);

/// The score shown on the line of the item at `row`; empty when none.
QString ItemScore(const QListWidget& list, int row);

/// Deletes the item at `row` of `list`, leaving no item selected or chosen.
void RemoveItem(QListWidget& list, int row);

/// Adds `name` at the end of `list`, with `toolTip` (default: its text).
void AddItem(QListWidget& list, const std::string& name, const QString& toolTip = {});

/// Adds each of `names` that `list` does not hold with exactly its bytes, at
/// its place in the alphabetical order that ignores case; names equal but
/// for case stand in case-sensitive order, so a name's place follows from
/// its text alone. The selected entry stays selected.
void AddSortedNames(QListWidget& list, const std::vector<std::string>& names);

/// The text shown for the bytes `name`.
QString DisplayText(const std::string& name);
