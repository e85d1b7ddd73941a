#include "window/ListBoxes.h"

#include "window/LegacyText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <stdexcept>

namespace {

// Items keep the name's bytes beside the shown text: file names need not be
// valid in any encoding, and the program must open them as given.
constexpr int kNameRole = Qt::UserRole;
// A score shown at the line's right end (a suggestion's), and the tooltip
// the item had before its note was put after it.
constexpr int kScoreRole = Qt::UserRole + 1;
constexpr int kPlainToolTipRole = Qt::UserRole + 2;

// Every item is one line of the list's width: a text that is wider is cut in
// the middle (the view's elide mode) instead of running past the edge.
// A list may name an ending that all its items share (".tbl"): a text too
// wide for the line gives up that ending first, since it tells no two items
// apart, and only then is cut in the middle.
class TItemDelegate : public QStyledItemDelegate {
public:
    TItemDelegate(QObject* parent, int height) : QStyledItemDelegate(parent), m_Height(height) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {1, m_Height};
    }

    void SetSharedEnding(const QString& ending) { m_SharedEnding = ending; }

    /// How much of a line `width` pixels wide the item's text may take:
    /// all but the room of its score.
    static int TextWidth(const QModelIndex& index, const QFontMetrics& metrics, int width,
                         const QWidget* view) {
        const QString score = index.data(kScoreRole).toString();
        if (score.isEmpty())
            return width;
        return width - metrics.horizontalAdvance(score) - 2 * Margin(view);
    }

    static int Margin(const QWidget* view) {
        const QStyle* style = view != nullptr ? view->style() : QApplication::style();
        return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QString score = index.data(kScoreRole).toString();
        if (score.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const int margin = Margin(item.widget);
        const int width = TextWidth(index, item.fontMetrics, item.rect.width(), item.widget);
        item.text = item.fontMetrics.elidedText(item.text, Qt::ElideMiddle, width - 2 * margin);
        const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        painter->save();
        painter->setFont(item.font);
        const bool selected = (item.state & QStyle::State_Selected) != 0;
        painter->setPen(item.palette.color(QPalette::Normal,
                                           selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(item.rect.adjusted(0, 0, -margin, 0), Qt::AlignRight | Qt::AlignVCenter,
                          score);
        painter->restore();
    }

    /// `text` as it stands on a line `width` pixels wide, before the
    /// view cuts it in the middle.
    QString LineText(const QString& text, const QFontMetrics& metrics, int width,
                     const QWidget* view) const {
        if (m_SharedEnding.isEmpty() || !text.endsWith(m_SharedEnding, Qt::CaseInsensitive) ||
            text.size() == m_SharedEnding.size())
            return text;
        const QStyle* style = view != nullptr ? view->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        if (metrics.horizontalAdvance(text) <= width - 2 * margin)
            return text;
        return text.chopped(m_SharedEnding.size());
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text =
            LineText(option->text, option->fontMetrics,
                     TextWidth(index, option->fontMetrics, option->rect.width(), option->widget),
                     option->widget);
    }

private:
    int m_Height;
    QString m_SharedEnding;
};

QListWidgetItem* NewItem(const std::string& name, const QString& text, const QString& toolTip) {
    auto* item = new QListWidgetItem(text);
    item->setData(kNameRole, QByteArray::fromStdString(name));
    item->setToolTip(toolTip.isEmpty() ? text : toolTip);
    return item;
}

// A name with its shown text, decoded once: sorting compares texts many times.
struct TNamedText {
    std::string name;
    QString text;
};

bool SortsBefore(const TNamedText& one, const TNamedText& other) {
    if (int order = one.text.compare(other.text, Qt::CaseInsensitive); order != 0)
        return order < 0;
    if (int order = one.text.compare(other.text, Qt::CaseSensitive); order != 0)
        return order < 0;
    return one.name < other.name;
}

bool IsChoosingKey(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

} // namespace

TListBox::TListBox(QWidget* parent, int itemHeight)
    : QListWidget(parent), m_Delegate(new TItemDelegate(this, itemHeight)) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(m_Delegate);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideMiddle);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TListBox::SetSharedEnding(const QString& ending) {
    static_cast<TItemDelegate*>(m_Delegate)->SetSharedEnding(ending);
    viewport()->update();
}

QString TListBox::ShownText(int row) const {
    const QListWidgetItem* shown = item(row);
    const int width = TItemDelegate::TextWidth(indexFromItem(shown), fontMetrics(),
                                               visualItemRect(shown).width(), this);
    const QString line = static_cast<TItemDelegate*>(m_Delegate)
                             ->LineText(shown->text(), fontMetrics(), width, this);
    const int margin = TItemDelegate::Margin(this);
    return fontMetrics().elidedText(line, textElideMode(), width - 2 * margin);
}

void TListBox::Choose() {
    int row = currentRow();
    // Space on an item that Tab made current, or an arrow at the end of a
    // one-item list, selects nothing by itself; a choice always does.
    if (!item(row)->isSelected())
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    m_ChosenRow = row;
    onClick();
}

void TListBox::ChooseRow(int row) {
    setCurrentRow(row);
    Choose();
}

void TListBox::KeepChoice() {
    if (m_ChosenRow >= 0 && m_ChosenRow < count())
        setCurrentRow(m_ChosenRow, QItemSelectionModel::ClearAndSelect);
    else
        clearSelection();
}

void TListBox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                           const QList<int>& roles) {
    // Every item has the delegate's one size, so a change of an item's data
    // never moves an item. The list view would lay all items out again on
    // each change all the same: a run marking each of 10,000 files as it
    // ends spent most of its time there, and more the longer the list
    // (bench/SmallFilesBench). The item's own area is still repainted.
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void TListBox::mousePressEvent(QMouseEvent* event) {
    m_RowAtPress = currentRow();
    // Only the left button chooses, so no other one moves the highlight:
    // the context menu opens on the press and takes the release, which
    // could not put the highlight back.
    if (onClick && event->button() != Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

void TListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (!onClick)
        return;
    // A left click on an item counts even when that item was chosen
    // already; a left press that moved the selection counts wherever it
    // ended. Nothing else chooses.
    bool onItem = itemAt(event->position().toPoint()) != nullptr;
    if (event->button() == Qt::LeftButton && currentRow() >= 0 &&
        (onItem || currentRow() != m_RowAtPress))
        Choose();
    else
        KeepChoice();
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    int before = currentRow();
    m_SearchFound = false;
    QListWidget::keyPressEvent(event);
    if (!onClick)
        return;
    if (currentRow() >= 0 && (IsChoosingKey(*event) || m_SearchFound || currentRow() != before))
        Choose();
    else
        KeepChoice();
}

void TListBox::keyboardSearch(const QString& search) {
    int before = currentRow();
    QListWidget::keyboardSearch(search);
    // Typing the first letter of the one item that is current finds that
    // item without moving to it.
    const QListWidgetItem* current = currentItem();
    m_SearchFound =
        current != nullptr && !search.isEmpty() &&
        (currentRow() != before || current->text().startsWith(search, Qt::CaseInsensitive));
}

std::string ItemName(const QListWidget& list, int row) {
    const QListWidgetItem* item = list.item(row);
    if (item == nullptr)
        throw std::out_of_range("List index out of bounds (" + std::to_string(row) + ")");
    return item->data(kNameRole).toByteArray().toStdString();
}

std::vector<std::string> ItemNames(const QListWidget& list) {
    std::vector<std::string> names;
    for (int row = 0; row < list.count(); ++row)
        names.push_back(ItemName(list, row));
    return names;
}

void SetItemScore(QListWidget& list, int row, const QString& score, const QString& note) {
    QListWidgetItem* item = list.item(row);
    if (!item->data(kPlainToolTipRole).isValid())
        item->setData(kPlainToolTipRole, item->toolTip());
    const QString plain = item->data(kPlainToolTipRole).toString();
    item->setData(kScoreRole, score);
    item->setToolTip(note.isEmpty() ? plain : plain + QLatin1Char('\n') + note);
    item->setData(Qt::AccessibleDescriptionRole, note);
}

QString ItemScore(const QListWidget& list, int row) {
    return list.item(row)->data(kScoreRole).toString();
}

void RemoveItem(QListWidget& list, int row) {
    delete list.takeItem(row);
    list.clearSelection();
    list.setCurrentRow(-1);
    if (auto* box = dynamic_cast<TListBox*>(&list))
        box->ForgetChoice();
}

void AddItem(QListWidget& list, const std::string& name, const QString& toolTip) {
    list.addItem(NewItem(name, DisplayText(name), toolTip));
}

void AddSortedNames(QListWidget& list, const std::vector<std::string>& names) {
    // The batch is decoded once, sorted once and rid of repeats, then merged
    // with the list, which is sorted already: N log N in all. Inserting each
    // name on its own costs a decode per comparison, a scan for repeats and a
    // view update per insertion, N squared in all; list_add_bench measures
    // this way against a peer that only sorts (--former: the one-by-one way).
    std::vector<TNamedText> batch;
    batch.reserve(names.size());
    for (const std::string& name : names)
        batch.push_back({name, DisplayText(name)});
    std::sort(batch.begin(), batch.end(), SortsBefore);
    batch.erase(std::unique(batch.begin(), batch.end(),
                            [](const TNamedText& one, const TNamedText& other) {
                                return one.name == other.name;
                            }),
                batch.end());

    std::vector<TNamedText> listed;
    listed.reserve(static_cast<std::size_t>(list.count()));
    for (int row = 0; row < list.count(); ++row)
        listed.push_back({ItemName(list, row), list.item(row)->text()});

    std::vector<TNamedText> merged;
    merged.reserve(listed.size() + batch.size());
    std::set_union(listed.begin(), listed.end(), batch.begin(), batch.end(),
                   std::back_inserter(merged), SortsBefore);
    if (merged.size() == listed.size())
        return;

    // The list is filled anew in one pass: appending is cheap, inserting
    // in the middle moves every later item and updates the view each time.
    const QListWidgetItem* selectedItem = list.currentItem();
    std::string selected = selectedItem != nullptr && selectedItem->isSelected()
                               ? ItemName(list, list.currentRow())
                               : std::string();
    list.clear();
    int selectedRow = -1;
    for (const TNamedText& entry : merged) {
        if (!selected.empty() && entry.name == selected)
            selectedRow = list.count();
        list.addItem(NewItem(entry.name, entry.text, {}));
    }
    if (selectedRow >= 0)
        list.setCurrentRow(selectedRow, QItemSelectionModel::ClearAndSelect);
}

QString DisplayText(const std::string& name) {
    return LegacyText(name);
}
