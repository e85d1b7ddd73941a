// The window's list boxes: items that keep the exact bytes of a file name,
// the case-blind sorted insertion of the list of files, and a list box that
// reports every selection made by mouse or keyboard.
#pragma once

#include <QListWidget>

#include <functional>
#include <string>
#include <vector>

/// A single-selection list box with items of a fixed height and a vertical
/// scroll bar when needed.
class TListBox : public QListWidget {
public:
    TListBox(QWidget* parent, int itemHeight);

    /// Runs on every selection by the user, by mouse or keyboard, a click on
    /// the item already selected included.
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Click();

    int m_RowAtPress = -1;
};

/// The file name, as bytes, of the item at `row`; out of range raises the
/// list's index error.
std::string ItemName(const QListWidget& list, int row);

/// The file names of all items, in list order.
std::vector<std::string> ItemNames(const QListWidget& list);

/// Adds `name` at the end of `list`.
void AddItem(QListWidget& list, const std::string& name);

/// True when `list` holds an item whose name has exactly the bytes of `name`.
bool ContainsExactly(const QListWidget& list, const std::string& name);

/// Adds `name` at its place in the alphabetical order that ignores case;
/// names equal but for case stand in case-sensitive order, so a name's place
/// follows from its text alone.
void InsertSorted(QListWidget& list, const std::string& name);

/// The text shown for the bytes `name`.
QString DisplayText(const std::string& name);
