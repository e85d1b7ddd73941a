#include "window/ListBoxes.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <stdexcept>

namespace {

// Items keep the name's bytes beside the shown text: file names need not be
// valid in the locale's encoding, and the program must open them as given.
constexpr int kNameRole = Qt::UserRole;

class TItemHeightDelegate : public QStyledItemDelegate {
public:
    TItemHeightDelegate(QObject* parent, int height)
        : QStyledItemDelegate(parent), m_Height(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(m_Height);
        return size;
    }

private:
    int m_Height;
};

bool SortsBefore(const std::string& name, const std::string& other) {
    QString text = DisplayText(name);
    QString otherText = DisplayText(other);
    if (int order = text.compare(otherText, Qt::CaseInsensitive); order != 0)
        return order < 0;
    if (int order = text.compare(otherText, Qt::CaseSensitive); order != 0)
        return order < 0;
    return name < other;
}

QListWidgetItem* NewItem(const std::string& name) {
    auto* item = new QListWidgetItem(DisplayText(name));
    item->setData(kNameRole, QByteArray::fromStdString(name));
    return item;
}

} // namespace

TListBox::TListBox(QWidget* parent, int itemHeight) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new TItemHeightDelegate(this, itemHeight));
    setUniformItemSizes(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TListBox::Click() {
    if (currentRow() >= 0 && OnClick)
        OnClick();
}

void TListBox::mousePressEvent(QMouseEvent* event) {
    m_RowAtPress = currentRow();
    QListWidget::mousePressEvent(event);
}

void TListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    // A left click on an item counts even when that item was selected
    // already; a press that moved the selection counts wherever it ended.
    bool clickOnItem =
        event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) != nullptr;
    if (clickOnItem || currentRow() != m_RowAtPress)
        Click();
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before)
        Click();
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

void AddItem(QListWidget& list, const std::string& name) {
    list.addItem(NewItem(name));
}

bool ContainsExactly(const QListWidget& list, const std::string& name) {
    for (int row = 0; row < list.count(); ++row)
        if (ItemName(list, row) == name)
            return true;
    return false;
}

void InsertSorted(QListWidget& list, const std::string& name) {
    int low = 0;
    int high = list.count();
    while (low < high) {
        int middle = low + (high - low) / 2;
        if (SortsBefore(name, ItemName(list, middle)))
            high = middle;
        else
            low = middle + 1;
    }
    list.insertItem(low, NewItem(name));
}

QString DisplayText(const std::string& name) {
    return QFile::decodeName(QByteArray::fromStdString(name));
}
