// The table dialog, in its two forms.
#include "window/TableDialog.h"

#include "charsets/CharsetList.h"
#include "charsets/Iconv.h"
#include "runtime/FileCopy.h"
#include "runtime/FileSystem.h"
#include "window/Contrast.h"
#include "window/DialogFit.h"
#include "window/FileWork.h"
#include "window/LegacyText.h"
#include "window/TableFindings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr char kTableExtension[] = ".tbl";

// The cells' backgrounds under dark text and under light text (a dark
// palette); the palette's own colour serves where its text is readable on it.
const QColor kNoCounterpartLight(200, 200, 200);
const QColor kNoCounterpartDark(80, 80, 80);

// Only Changed and NoCounterpart cells get a background of their own: ShowMapping leaves Same
// cells alone, and everything but Changed takes the grey branch here. Both colours are chosen
// against the palette's Text colour, which ShowMapping then sets as the cell's foreground, so the
// two must stay in step.
QColor CellBackground(const QPalette& palette, TCellKind kind) {
    const QColor text = palette.color(QPalette::Text);
    const bool lightText = HasLightText(palette);
    if (kind == TCellKind::Changed)
        return ChangedByteBackground(palette);
    return ReadableBackground(palette.color(QPalette::Mid),
                              lightText ? kNoCounterpartDark : kNoCounterpartLight, text);
}

// Two upper-case digits, padded with a zero: 10 gives "0A", 255 gives "FF". The padding also lets
// CreateGrid take the last digit with right(1) for its headers.
QString Hex(unsigned value) {
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// `target` is read for Changed alone; the other texts name just the source byte. $80 mapped to $A4
// reads "$80 becomes $A4". Same leaves the switch for the final return, which also gives the
// function a result after the switch.
QString CellToolTip(unsigned source, std::uint8_t target, TCellKind kind) {
    switch (kind) {
    case TCellKind::Changed:
        return QStringLiteral("$%1 becomes $%2").arg(Hex(source), Hex(target));
    case TCellKind::NoCounterpart:
        return QStringLiteral("$%1 has no counterpart: it passes unchanged").arg(Hex(source));
    case TCellKind::Same:
        break;
    }
    return QStringLiteral("$%1 stays").arg(Hex(source));
}

// The 16 x 16 grid: it asks for room to show every cell, yet gives way to a
// small screen down to a corner of four by four cells, and scrolls there.
// It is one stop of Tab: the arrows move inside it.
class TMapGrid : public QTableWidget {
public:
    explicit TMapGrid(QWidget* parent) : QTableWidget(16, 16, parent) {
        // Qt's table views otherwise keep Tab for moving from cell to cell, and the focus could
        // not go on to the buttons with it.
        setTabKeyNavigation(false);
    }

    QSize sizeHint() const override { return GridSize(16); }
    QSize minimumSizeHint() const override { return GridSize(4); }

private:
    // Works from the default section sizes, so it is right only while every column and every row
    // keeps them; CreateGrid fixes the sections for that. With cells 30 wide, 16 of them ask for
    // 480 and 4 for 120, each plus the row header, both frame edges and 2 pixels. The hints are
    // worked out when asked for, so the section sizes may be set after construction.
    QSize GridSize(int cells) const {
        const int frame = 2 * frameWidth() + 2;
        return {verticalHeader()->sizeHint().width() +
                    cells * horizontalHeader()->defaultSectionSize() + frame,
                horizontalHeader()->sizeHint().height() +
                    cells * verticalHeader()->defaultSectionSize() + frame};
    }
};

// Hides every item of `list` that does not hold `filter`, ignoring case.
void Filter(QListWidget* list, const QString& filter) {
    // An empty filter is contained in every name and shows the whole list again. Hiding a row does
    // not take its selection away, which is why EnterList looks at whether the current item is
    // still visible.
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setHidden(!list->item(row)->text().contains(filter, Qt::CaseInsensitive));
}

// The current item alone is not a choice: a list view can have a current item that is not
// selected. An empty string stands for "nothing chosen", and ChooseCharsets makes no table then.
std::string SelectedText(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item != nullptr && item->isSelected() ? item->text().toStdString() : std::string();
}

// A wrapped label as tall as its text at its width, and at least two lines:
// a dialog cut to a small screen takes the room from the grid instead.
void KeepWholeText(QLabel* label) {
    // With a line spacing of 17 the floor is 2 * 17 + 4 = 38 pixels; a text that wraps to more
    // raises it through heightForWidth. The result holds for the present width and text, so it has
    // to be worked out again when either changes: eventFilter does so on a resize, ChooseCharsets
    // after a new text.
    const int twoLines = 2 * label->fontMetrics().lineSpacing() + 4;
    label->setMinimumHeight(std::max(twoLines, label->heightForWidth(label->width())));
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text = {},
                 bool wrapped = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Descriptions, file names and error texts come from outside the program; as plain text a "<"
    // in them is shown as it is and not taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrapped);
    return label;
}

// The file name that Save writes: the name given, with ".tbl" added when it
// lacks it, so that the table list finds the table; empty when it cannot
// name a file of the tables folder.
std::string TableFileName(const QString& given) {
    // The checks come before the extension is added: afterwards an empty name would have become
    // ".tbl" and ".." would have become "...tbl", and both would pass. " latin " gives
    // "latin.tbl", "X.TBL" stays as it is, and "a/b" gives the empty string that Save reports.
    std::string name = given.trimmed().toStdString();
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return {};
    if (!QString::fromStdString(name).endsWith(QLatin1String(kTableExtension), Qt::CaseInsensitive))
        name += kTableExtension;
    return name;
}

} // namespace

// The form that makes a new table: choosing a charset in both lists makes the table, shows it in
// the grid and enables Save. `tablesDir` must end with its separator, since Save puts the file
// name straight after it. `fileWork` may be null; Save then writes the file on the calling thread.
TTableDialog::TTableDialog(QWidget* parent, const std::string& tablesDir, TFileWork* fileWork)
    : QDialog(parent), m_TablesDir(tablesDir), m_FileWork(fileWork) {
    setObjectName(QStringLiteral("dlgNewTable"));
    setWindowTitle(tr("New table"));
    CreateGrid();
    LBFrom = NewCharsetList("LBFrom", edFromFilter);
    LBTo = NewCharsetList("LBTo", edToFilter);
    edFileName = new QLineEdit(this);
    edFileName->setObjectName(QStringLiteral("edFileName"));
    // textEdited is sent for the user's typing but not for setText, so the name that
    // ChooseCharsets suggests does not count as edited.
    connect(edFileName, &QLineEdit::textEdited, this, [this] { m_NameEdited = true; });
    lblStatus = NewLabel(this, "lblStatus", {}, true);
    btnSave = new QPushButton(tr("&Save"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    // Save stays off until ChooseCharsets has made a table. As the default button it answers Enter
    // in the dialog, which is why eventFilter keeps Enter in the filters from getting that far.
    btnSave->setEnabled(false);
    btnSave->setDefault(true);
    connect(btnSave, &QPushButton::clicked, this, &TTableDialog::Save);
    btnClose = new QPushButton(tr("Cancel"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* charsets = new QGridLayout;
    charsets->addWidget(NewLabel(this, "lblFrom", tr("From charset:")), 0, 0);
    charsets->addWidget(NewLabel(this, "lblTo", tr("To charset:")), 0, 1);
    charsets->addWidget(edFromFilter, 1, 0);
    charsets->addWidget(edToFilter, 1, 1);
    charsets->addWidget(LBFrom, 2, 0);
    charsets->addWidget(LBTo, 2, 1);
    auto* name = new QHBoxLayout;
    auto* nameLabel = NewLabel(this, "lblFileName", tr("&File name:"));
    nameLabel->setBuddy(edFileName);
    name->addWidget(nameLabel);
    name->addWidget(edFileName, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblStatus, 1);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);
    auto* left = new QVBoxLayout;
    left->addLayout(charsets, 1);
    left->addLayout(name);
    auto* right = new QVBoxLayout;
    right->addWidget(lblDescription);
    right->addWidget(gridMap, 1);
    right->addWidget(NewLabel(this, "lblLegend",
                              tr("Yellow: the byte changes. Grey: no counterpart "
                                 "in the target charset, the byte passes "
                                 "unchanged."),
                              true));
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top, 1);
    all->addLayout(buttons);

    // Tab follows the reading order: each charset's filter and list, the
    // file name, the grid, then the buttons.
    QWidget* const order[] = {edFromFilter, LBFrom,  edToFilter, LBTo,
                              edFileName,   gridMap, btnSave,    btnClose};
    // The pairs are linked from front to back, as Qt asks: each call places the second widget
    // after the first, so a chain built in another order would come out differently.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    LBFrom->setAccessibleName(tr("From charset"));
    edFromFilter->setAccessibleName(tr("Filter of the From charsets"));
    LBTo->setAccessibleName(tr("To charset"));
    edToFilter->setAccessibleName(tr("Filter of the To charsets"));
    for (QLineEdit* filter : {edFromFilter, edToFilter})
        filter->setAccessibleDescription(
            tr("Shows the charsets whose names hold the text; Down or Enter chooses a match"));
    edFromFilter->installEventFilter(this);
    edToFilter->installEventFilter(this);
    edFromFilter->setFocus();
    FitDialogToScreen(*this);
}

// The form that shows a checked table read-only. It has no status line and no copy button until
// OfferCopy adds them to the button row kept in m_Buttons.
TTableDialog::TTableDialog(QWidget* parent, const std::string& tableName, const TTableCheck& check)
    : QDialog(parent) {
    setObjectName(QStringLiteral("dlgShowTable"));
    setWindowTitle(tr("Table %1").arg(LegacyText(tableName)));
    CreateGrid();
    lblDescription->setText(LegacyText(check.description));
    memoFindings = new QPlainTextEdit(this);
    memoFindings->setObjectName(QStringLiteral("memoFindings"));
    memoFindings->setReadOnly(true);
    memoFindings->setAccessibleName(tr("Findings of the table check"));
    memoFindings->setPlainText(AllFindingLines(check).join(QLatin1Char('\n')));
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    // The check's map holds a value for every byte, so a byte that maps to itself counts as Same
    // and NoCounterpart does not occur here; the legend below therefore explains yellow alone.
    std::array<TCellKind, 256> kinds{};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        kinds[i] = check.map[i] == i ? TCellKind::Same : TCellKind::Changed;
    ShowMapping(check.map, kinds);

    auto* left = new QVBoxLayout;
    left->addWidget(lblDescription);
    left->addWidget(gridMap, 1);
    left->addWidget(NewLabel(this, "lblLegend", tr("Yellow: the byte changes.")));
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(memoFindings, 1);
    m_Buttons = new QHBoxLayout;
    m_Buttons->addStretch(1);
    m_Buttons->addWidget(btnClose);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top, 1);
    all->addLayout(m_Buttons);
    // Room for about 40 average characters of findings beyond the size hint: at 7 pixels a
    // character the dialog opens 280 wider. The memo has the row's stretch and takes what is
    // added.
    resize(sizeHint().width() + memoFindings->fontMetrics().averageCharWidth() * 40,
           sizeHint().height());
    FitDialogToScreen(*this);
}

// Belongs to the form that shows a table, after its constructor has filled m_Buttons, and is to be
// called once, as each call adds another label and button. `tablesDir` must end with its separator
// and `fileWork` may be null, as for the form that makes a table.
void TTableDialog::OfferCopy(const std::string& path, const std::string& tablesDir,
                             TFileWork* fileWork) {
    m_TablesDir = tablesDir;
    m_FileWork = fileWork;
    lblStatus = NewLabel(this, "lblStatus", {}, true);
    btnCopy = new QPushButton(QStringLiteral("Copy to tables folder"), this);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    // The path is captured by value: the click comes long after this call has returned and its
    // reference may have ended.
    connect(btnCopy, &QPushButton::clicked, this, [this, path] { Copy(path); });
    // The row starts as stretch, Close. The label at 0 makes it label, stretch, Close, and the
    // button at 2 then lands between the stretch and Close. Swapping the two calls would move both
    // places.
    m_Buttons->insertWidget(0, lblStatus, 1);
    m_Buttons->insertWidget(2, btnCopy);
    // The copy button was created after Close and would follow it in the Tab order, though it
    // stands before it on the screen.
    setTabOrder(btnCopy, btnClose);
}

// Keeps the file's own name in the tables folder. There are four ends: an exception shows its
// reason, no value means no answer came, false means the name is taken, and true closes the dialog
// and tells onSaved.
void TTableDialog::Copy(const std::string& path) {
    const std::string name = ExtractFileName(path);
    const std::string copy = m_TablesDir + name;
    std::optional<bool> copied;
    // As Save: not pressed again while the copy is made off the window's
    // thread; the dialog may be closed meanwhile.
    QPointer<TTableDialog> self(this);
    btnCopy->setEnabled(false);
    try {
        copied = m_FileWork == nullptr ? CopyFileNoReplace(path, copy)
                                       : m_FileWork->Run<bool>(copy, [path, copy] {
                                             return CopyFileNoReplace(path, copy);
                                         });
    } catch (const std::exception& error) {
        // After the wait the dialog may be gone, and its buttons and labels with it, so `self` is
        // asked before any member is touched, here and after the try block.
        if (self.isNull())
            return;
        btnCopy->setEnabled(true);
        lblStatus->setText(QStringLiteral("The table cannot be copied: ") +
                           QString::fromStdString(error.what()));
        return;
    }
    // The window is closing.
    if (self.isNull() || !copied)
        return;
    btnCopy->setEnabled(true);
    if (!*copied) {
        lblStatus->setText(QStringLiteral("The tables folder holds a file named \"%1\" "
                                          "already: rename one of them first.")
                               .arg(LegacyText(name)));
        return;
    }
    // Closed first, as after Save.
    const std::function<void(const std::string&)> saved = onSaved;
    // The callback was copied to a local because closing may lead to the dialog's end; from here
    // on only locals are used.
    accept();
    if (saved)
        saved(name);
}

// Both constructors call this before they build their layouts, which need the description label
// and the grid.
void TTableDialog::CreateGrid() {
    // A made table's description takes two lines at the grid's width.
    lblDescription = NewLabel(this, "lblDescription", {}, true);
    KeepWholeText(lblDescription);
    lblDescription->installEventFilter(this);
    gridMap = new TMapGrid(this);
    gridMap->setObjectName(QStringLiteral("gridMap"));
    gridMap->setAccessibleName(tr("Byte map"));
    gridMap->setAccessibleDescription(
        tr("What each byte becomes: the row gives its first hex digit, the column its second"));
    gridMap->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridMap->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList columns;
    QStringList rows;
    for (unsigned i = 0; i < 16; ++i) {
        // Byte $3A is found in the row "3_" under the column "_A": the row header carries the high
        // digit and the column header the low one.
        columns << QStringLiteral("_") + Hex(i).right(1);
        rows << Hex(i).right(1) + QStringLiteral("_");
    }
    gridMap->setHorizontalHeaderLabels(columns);
    gridMap->setVerticalHeaderLabels(rows);
    // Cell sizes follow the font, with a margin around two wide letters, so the hex digits fit at
    // large font sizes too. The Fixed mode keeps the user from dragging sections to sizes that
    // GridSize does not know.
    const int cell = gridMap->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 8;
    gridMap->horizontalHeader()->setDefaultSectionSize(cell);
    gridMap->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gridMap->verticalHeader()->setDefaultSectionSize(gridMap->fontMetrics().height() + 6);
    gridMap->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// Makes the list and, through the reference `filter`, sets the caller's pointer to the line edit
// that narrows it. Placing both in a layout and installing the event filter are left to the
// constructor.
QListWidget* TTableDialog::NewCharsetList(const char* name, QLineEdit*& filter) {
    auto* list = new QListWidget(this);
    list->setObjectName(QString::fromLatin1(name));
    // The grid takes the width the lists do not need.
    list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const std::string& charset : SingleByteCharsets())
        list->addItem(QString::fromStdString(charset));
    filter = new QLineEdit(this);
    // The filter's name is derived from the list's: "LBFrom" loses its first two letters and
    // becomes "edFromFilter". A list name without a two-letter prefix would be cut wrongly.
    filter->setObjectName(QStringLiteral("ed") + QString::fromLatin1(name).mid(2) +
                          QStringLiteral("Filter"));
    filter->setPlaceholderText(tr("Filter"));
    filter->setClearButtonEnabled(true);
    connect(filter, &QLineEdit::textChanged, list,
            [list](const QString& text) { Filter(list, text); });
    connect(list, &QListWidget::itemSelectionChanged, this, &TTableDialog::ChooseCharsets);
    return list;
}

// Watches the description label for resizes and the two filters for keys. The resize is acted on
// and still passed on; Down and Enter in a filter are used up here.
bool TTableDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblDescription && event->type() == QEvent::Resize)
        KeepWholeText(lblDescription);
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    QListWidget* list = watched == edFromFilter ? LBFrom : watched == edToFilter ? LBTo : nullptr;
    // The cast holds because everything but a key press has returned above.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (list == nullptr)
        return QDialog::eventFilter(watched, event);
    if (key == Qt::Key_Down) {
        EnterList(list);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter in a filter chooses its only match; with several it goes to
        // the list rather than saving a table the user is still choosing.
        if (VisibleRows(list).size() == 1)
            list->setCurrentRow(VisibleRows(list).front(), QItemSelectionModel::ClearAndSelect);
        else
            EnterList(list);
        // Used up even when nothing matches: passed on, Enter would reach the dialog and press its
        // default button, Save.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The rows come in ascending order, so the front one is the topmost match; the callers rely on
// that.
std::vector<int> TTableDialog::VisibleRows(const QListWidget* list) {
    std::vector<int> rows;
    for (int row = 0; row < list->count(); ++row)
        if (!list->item(row)->isHidden())
            rows.push_back(row);
    return rows;
}

void TTableDialog::EnterList(QListWidget* list) {
    // Down from the filter goes on into the list: its first match is chosen
    // unless a match is chosen already.
    const QListWidgetItem* current = list->currentItem();
    // A current item that is hidden or not selected does not count as a choice, so the first
    // visible row replaces it. Selecting it raises itemSelectionChanged and so runs
    // ChooseCharsets. With no match at all nothing is selected, and the focus still moves.
    const std::vector<int> rows = VisibleRows(list);
    if (!rows.empty() && (current == nullptr || current->isHidden() || !current->isSelected()))
        list->setCurrentRow(rows.front(), QItemSelectionModel::ClearAndSelect);
    list->setFocus(Qt::TabFocusReason);
}

// Runs on each change of selection in either list. The old table, Save and the status text are
// cleared first, so that every early return below leaves nothing to save from the previous pair.
void TTableDialog::ChooseCharsets() {
    const std::string from = SelectedText(LBFrom);
    const std::string to = SelectedText(LBTo);
    m_Table.reset();
    btnSave->setEnabled(false);
    lblStatus->clear();
    if (from.empty() || to.empty())
        return;
    try {
        // A pair that cannot be made into a table is reported in the status line, and Save stays
        // off. Exceptions of other types are not caught here.
        m_Table = MakeTable(from, to);
    } catch (const ECharsetError& error) {
        lblStatus->setText(QString::fromStdString(error.what()));
        return;
    }
    std::array<std::uint8_t, 256> targets{};
    std::array<TCellKind, 256> kinds{};
    for (unsigned i = 0; i < 256; ++i) {
        const auto& target = m_Table->mapping[i];
        // A byte without a target is shown as itself, as it passes unchanged, and the kind tells
        // it from a byte that truly maps to itself. For $80: no target gives $80 and
        // NoCounterpart, $80 gives Same, $A4 gives Changed. The missing target must be tested
        // before it is dereferenced.
        targets[i] = target.value_or(static_cast<std::uint8_t>(i));
        kinds[i] = !target        ? TCellKind::NoCounterpart
                   : *target == i ? TCellKind::Same
                                  : TCellKind::Changed;
    }
    ShowMapping(targets, kinds);
    lblDescription->setText(QString::fromStdString(m_Table->description));
    // A new text at the same width brings no resize event, so the height is worked out here
    // directly.
    KeepWholeText(lblDescription);
    // The suggested name follows the charsets until the user types in the field; clearing it by
    // hand counts as typing too.
    if (!m_NameEdited)
        edFileName->setText(QString::fromStdString(MadeTableFileName(from, to)));
    btnSave->setEnabled(true);
}

void TTableDialog::ShowMapping(const std::array<std::uint8_t, 256>& targets,
                               const std::array<TCellKind, 256>& kinds) {
    // setItem takes ownership of the new item and deletes the one it replaces, so repeated calls
    // do not pile up items, and no colour of an earlier mapping remains. Byte $3A is 58: row 58 /
    // 16 = 3, column 58 % 16 = 10.
    for (unsigned i = 0; i < 256; ++i) {
        auto* item = new QTableWidgetItem(Hex(targets[i]));
        item->setTextAlignment(Qt::AlignCenter);
        // The kind is stored with the cell, so that it can be read back without judging by the
        // colour.
        item->setData(kCellKindRole, static_cast<int>(kinds[i]));
        item->setToolTip(CellToolTip(i, targets[i], kinds[i]));
        if (kinds[i] != TCellKind::Same) {
            item->setBackground(CellBackground(gridMap->palette(), kinds[i]));
            item->setForeground(gridMap->palette().color(QPalette::Text));
        }
        gridMap->setItem(static_cast<int>(i / 16), static_cast<int>(i % 16), item);
    }
}

void TTableDialog::Save() {
    if (!m_Table)
        return;
    const std::string name = TableFileName(edFileName->text());
    if (name.empty()) {
        lblStatus->setText(tr("Give the table a file name without \"/\"."));
        return;
    }
    const std::string path = m_TablesDir + name;
    // Text and path are complete before the work starts and are captured by value: the work reads
    // nothing of the dialog, which may be gone before it ends.
    const std::string text = MadeTableText(*m_Table);
    // Empty means that no answer came, false that a file of that name exists, true that the table
    // was written; a failed write comes as an exception instead.
    std::optional<bool> written;
    // Save cannot be pressed again while the table is written, off the
    // window's thread; the dialog may be closed meanwhile.
    QPointer<TTableDialog> self(this);
    btnSave->setEnabled(false);
    try {
        written = m_FileWork == nullptr ? WriteFileNoReplace(path, text)
                                        : m_FileWork->Run<bool>(path, [path, text] {
                                              return WriteFileNoReplace(path, text);
                                          });
    } catch (const std::exception& error) {
        if (self.isNull())
            return;
        btnSave->setEnabled(true);
        lblStatus->setText(tr("The table cannot be written: ") +
                           QString::fromStdString(error.what()));
        return;
    }
    // The window is closing.
    if (self.isNull() || !written)
        return;
    // The dialog is still there and has its answer, so the button works again: after a taken name
    // the user can change it and save the same table.
    btnSave->setEnabled(true);
    if (!*written) {
        lblStatus->setText(tr("The tables folder holds a file named \"%1\" "
                              "already: choose another name.")
                               .arg(LegacyText(name)));
        return;
    }
    // The dialog closes first: choosing the new table reads it off the
    // window's thread, and a dialog closed by the user meanwhile would be
    // gone under this call.
    const std::function<void(const std::string&)> saved = onSaved;
    // Only the locals `saved` and `name` are used after this, so the callback can run whatever
    // closing did to the dialog.
    accept();
    if (saved)
        saved(name);
}
