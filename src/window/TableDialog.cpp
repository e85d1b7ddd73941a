// The table dialog, in its two forms.
#include "window/TableDialog.h"

#include "charsets/CharsetList.h"
#include "charsets/Iconv.h"
#include "runtime/FileCopy.h"
#include "runtime/FileSystem.h"
#include "window/LegacyText.h"
#include "window/TableFindings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr char kTableExtension[] = ".tbl";

const QColor kChangedColour(255, 224, 130);
const QColor kNoCounterpartColour(200, 200, 200);

QString Hex(unsigned value) {
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

QString CellToolTip(unsigned source, std::uint8_t target, TCellKind kind) {
    switch (kind) {
    case ckChanged:
        return QStringLiteral("$%1 becomes $%2").arg(Hex(source), Hex(target));
    case ckNoCounterpart:
        return QStringLiteral("$%1 has no counterpart: it passes unchanged").arg(Hex(source));
    case ckSame:
        break;
    }
    return QStringLiteral("$%1 stays").arg(Hex(source));
}

// Hides every item of `list` that does not hold `filter`, ignoring case.
void Filter(QListWidget* list, const QString& filter) {
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setHidden(!list->item(row)->text().contains(filter, Qt::CaseInsensitive));
}

std::string SelectedText(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item != nullptr && item->isSelected() ? item->text().toStdString() : std::string();
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text = {},
                 bool wrapped = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrapped);
    return label;
}

// The file name that Save writes: the name given, with ".tbl" added when it
// lacks it, so that the table list finds the table; empty when it cannot
// name a file of the tables folder.
std::string TableFileName(const QString& given) {
    std::string name = given.trimmed().toStdString();
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return {};
    if (!QString::fromStdString(name).endsWith(QLatin1String(kTableExtension), Qt::CaseInsensitive))
        name += kTableExtension;
    return name;
}

} // namespace

TTableDialog::TTableDialog(QWidget* parent, const std::string& tablesDir)
    : QDialog(parent), m_TablesDir(tablesDir) {
    setObjectName(QStringLiteral("dlgNewTable"));
    setWindowTitle(QStringLiteral("New table"));
    CreateGrid();
    LBFrom = NewCharsetList("LBFrom", edFromFilter);
    LBTo = NewCharsetList("LBTo", edToFilter);
    edFileName = new QLineEdit(this);
    edFileName->setObjectName(QStringLiteral("edFileName"));
    connect(edFileName, &QLineEdit::textEdited, this, [this] { m_NameEdited = true; });
    lblStatus = NewLabel(this, "lblStatus", {}, true);
    btnSave = new QPushButton(QStringLiteral("&Save"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setEnabled(false);
    btnSave->setDefault(true);
    connect(btnSave, &QPushButton::clicked, this, &TTableDialog::Save);
    btnClose = new QPushButton(QStringLiteral("Cancel"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* charsets = new QGridLayout;
    charsets->addWidget(NewLabel(this, "lblFrom", QStringLiteral("From charset:")), 0, 0);
    charsets->addWidget(NewLabel(this, "lblTo", QStringLiteral("To charset:")), 0, 1);
    charsets->addWidget(edFromFilter, 1, 0);
    charsets->addWidget(edToFilter, 1, 1);
    charsets->addWidget(LBFrom, 2, 0);
    charsets->addWidget(LBTo, 2, 1);
    auto* name = new QHBoxLayout;
    auto* nameLabel = NewLabel(this, "lblFileName", QStringLiteral("&File name:"));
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
                              QStringLiteral("Yellow: the byte changes. Grey: no counterpart "
                                             "in the target charset, the byte passes "
                                             "unchanged."),
                              true));
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top, 1);
    all->addLayout(buttons);
    edFromFilter->setFocus();
}

TTableDialog::TTableDialog(QWidget* parent, const std::string& tableName, const TTableCheck& check)
    : QDialog(parent) {
    setObjectName(QStringLiteral("dlgShowTable"));
    setWindowTitle(QStringLiteral("Table ") + LegacyText(tableName));
    CreateGrid();
    lblDescription->setText(LegacyText(check.description));
    memoFindings = new QPlainTextEdit(this);
    memoFindings->setObjectName(QStringLiteral("memoFindings"));
    memoFindings->setReadOnly(true);
    memoFindings->setPlainText(AllFindingLines(check).join(QLatin1Char('\n')));
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    std::array<TCellKind, 256> kinds{};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        kinds[i] = check.map[i] == i ? ckSame : ckChanged;
    ShowMapping(check.map, kinds);

    auto* left = new QVBoxLayout;
    left->addWidget(lblDescription);
    left->addWidget(gridMap, 1);
    left->addWidget(NewLabel(this, "lblLegend", QStringLiteral("Yellow: the byte changes.")));
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(memoFindings, 1);
    m_Buttons = new QHBoxLayout;
    m_Buttons->addStretch(1);
    m_Buttons->addWidget(btnClose);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top, 1);
    all->addLayout(m_Buttons);
    resize(sizeHint().width() + memoFindings->fontMetrics().averageCharWidth() * 40,
           sizeHint().height());
}

void TTableDialog::OfferCopy(const std::string& path, const std::string& tablesDir) {
    m_TablesDir = tablesDir;
    lblStatus = NewLabel(this, "lblStatus", {}, true);
    btnCopy = new QPushButton(QStringLiteral("Copy to tables folder"), this);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    connect(btnCopy, &QPushButton::clicked, this, [this, path] { Copy(path); });
    m_Buttons->insertWidget(0, lblStatus, 1);
    m_Buttons->insertWidget(2, btnCopy);
    setTabOrder(btnCopy, btnClose);
}

void TTableDialog::Copy(const std::string& path) {
    const std::string name = ExtractFileName(path);
    try {
        if (!CopyFileNoReplace(path, m_TablesDir + name)) {
            lblStatus->setText(QStringLiteral("The tables folder holds a file named \"%1\" "
                                              "already: rename one of them first.")
                                   .arg(LegacyText(name)));
            return;
        }
    } catch (const std::exception& error) {
        lblStatus->setText(QStringLiteral("The table cannot be copied: ") +
                           QString::fromStdString(error.what()));
        return;
    }
    if (OnSaved)
        OnSaved(name);
    accept();
}

void TTableDialog::CreateGrid() {
    // A made table's description takes two lines at the grid's width.
    lblDescription = NewLabel(this, "lblDescription", {}, true);
    lblDescription->setMinimumHeight(2 * lblDescription->fontMetrics().lineSpacing() + 4);
    gridMap = new QTableWidget(16, 16, this);
    gridMap->setObjectName(QStringLiteral("gridMap"));
    gridMap->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridMap->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList columns;
    QStringList rows;
    for (unsigned i = 0; i < 16; ++i) {
        columns << QStringLiteral("_") + Hex(i).right(1);
        rows << Hex(i).right(1) + QStringLiteral("_");
    }
    gridMap->setHorizontalHeaderLabels(columns);
    gridMap->setVerticalHeaderLabels(rows);
    const int cell = gridMap->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 8;
    gridMap->horizontalHeader()->setDefaultSectionSize(cell);
    gridMap->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gridMap->verticalHeader()->setDefaultSectionSize(gridMap->fontMetrics().height() + 6);
    gridMap->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int frame = 2 * gridMap->frameWidth() + 2;
    gridMap->setMinimumSize(gridMap->verticalHeader()->sizeHint().width() + 16 * cell + frame,
                            gridMap->horizontalHeader()->sizeHint().height() +
                                16 * (gridMap->fontMetrics().height() + 6) + frame);
}

QListWidget* TTableDialog::NewCharsetList(const char* name, QLineEdit*& filter) {
    auto* list = new QListWidget(this);
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const std::string& charset : SingleByteCharsets())
        list->addItem(QString::fromStdString(charset));
    filter = new QLineEdit(this);
    filter->setObjectName(QStringLiteral("ed") + QString::fromLatin1(name).mid(2) +
                          QStringLiteral("Filter"));
    filter->setPlaceholderText(QStringLiteral("Filter"));
    filter->setClearButtonEnabled(true);
    connect(filter, &QLineEdit::textChanged, list,
            [list](const QString& text) { Filter(list, text); });
    connect(list, &QListWidget::itemSelectionChanged, this, &TTableDialog::ChooseCharsets);
    return list;
}

void TTableDialog::ChooseCharsets() {
    const std::string from = SelectedText(LBFrom);
    const std::string to = SelectedText(LBTo);
    m_Table.reset();
    btnSave->setEnabled(false);
    lblStatus->clear();
    if (from.empty() || to.empty())
        return;
    try {
        m_Table = MakeTable(from, to);
    } catch (const ECharsetError& error) {
        lblStatus->setText(QString::fromStdString(error.what()));
        return;
    }
    std::array<std::uint8_t, 256> targets{};
    std::array<TCellKind, 256> kinds{};
    for (unsigned i = 0; i < 256; ++i) {
        const auto& target = m_Table->mapping[i];
        targets[i] = target.value_or(static_cast<std::uint8_t>(i));
        kinds[i] = !target ? ckNoCounterpart : *target == i ? ckSame : ckChanged;
    }
    ShowMapping(targets, kinds);
    lblDescription->setText(QString::fromStdString(m_Table->description));
    if (!m_NameEdited)
        edFileName->setText(QString::fromStdString(MadeTableFileName(from, to)));
    btnSave->setEnabled(true);
}

void TTableDialog::ShowMapping(const std::array<std::uint8_t, 256>& targets,
                               const std::array<TCellKind, 256>& kinds) {
    for (unsigned i = 0; i < 256; ++i) {
        auto* item = new QTableWidgetItem(Hex(targets[i]));
        item->setTextAlignment(Qt::AlignCenter);
        item->setData(kCellKindRole, kinds[i]);
        item->setToolTip(CellToolTip(i, targets[i], kinds[i]));
        if (kinds[i] == ckChanged)
            item->setBackground(kChangedColour);
        else if (kinds[i] == ckNoCounterpart)
            item->setBackground(kNoCounterpartColour);
        gridMap->setItem(static_cast<int>(i / 16), static_cast<int>(i % 16), item);
    }
}

void TTableDialog::Save() {
    if (!m_Table)
        return;
    const std::string name = TableFileName(edFileName->text());
    if (name.empty()) {
        lblStatus->setText(QStringLiteral("Give the table a file name without \"/\"."));
        return;
    }
    try {
        if (!WriteFileNoReplace(m_TablesDir + name, MadeTableText(*m_Table))) {
            lblStatus->setText(QStringLiteral("The tables folder holds a file named \"%1\" "
                                              "already: choose another name.")
                                   .arg(LegacyText(name)));
            return;
        }
    } catch (const std::exception& error) {
        lblStatus->setText(QStringLiteral("The table cannot be written: ") +
                           QString::fromStdString(error.what()));
        return;
    }
    if (OnSaved)
        OnSaved(name);
    accept();
}
