// The table list's own actions: New table... (its context menu and Ctrl+N)
// and Show table (its context menu, Enter, a double click), both in the
// table dialog; and Suggest a table (its context menu and Ctrl+G).
#include "window/ListBoxes.h"
#include "window/MainWindow.h"
#include "window/TableDialog.h"

#include "engine/TableCheck.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

void TfrmMain::ConnectTableActions() {
    LBTables->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LBTables, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { ShowTableMenu(position); });
    auto* newTable = new QShortcut(QKeySequence::New, this);
    connect(newTable, &QShortcut::activated, this,
            [this] { ShowErrors(*m_ErrorBox, [this] { NewTableClick(); }); });
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* show =
            new QShortcut(QKeySequence(key), LBTables, nullptr, nullptr, Qt::WidgetShortcut);
        connect(show, &QShortcut::activated, this, [this] {
            ShowErrors(*m_ErrorBox, [this] { ShowTableClick(LBTables->currentRow()); });
        });
    }
    connect(LBTables, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        ShowErrors(*m_ErrorBox, [this, item] { ShowTableClick(LBTables->row(item)); });
    });
}

void TfrmMain::ShowTableMenu(const QPoint& position) {
    // The table under the pointer, or the chosen one when the menu came
    // from the keyboard or from below the last table.
    const QListWidgetItem* item = LBTables->itemAt(position);
    const int row = item != nullptr ? LBTables->row(item) : LBTables->currentRow();
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnuTables"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* newTable = menu->addAction(tr("&New table..."));
    newTable->setShortcut(QKeySequence::New);
    connect(newTable, &QAction::triggered, this,
            [this] { ShowErrors(*m_ErrorBox, [this] { NewTableClick(); }); });
    QAction* show = menu->addAction(tr("&Show table"));
    show->setEnabled(row >= 0);
    connect(show, &QAction::triggered, this,
            [this, row] { ShowErrors(*m_ErrorBox, [this, row] { ShowTableClick(row); }); });
    QAction* suggest = menu->addAction(tr("Su&ggest a table"));
    suggest->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    suggest->setEnabled(!m_NoTables && !m_BatchRun->Running());
    connect(suggest, &QAction::triggered, this,
            [this] { ShowErrors(*m_ErrorBox, [this] { SuggestTableClick(); }); });
    menu->popup(LBTables->viewport()->mapToGlobal(position));
}

void TfrmMain::NewTableClick() {
    // The table list cannot change under a run.
    if (m_BatchRun->Running())
        return;
    auto* dialog = new TTableDialog(this, m_Settings.TablesDir, &m_FileWork);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->onSaved = [this](const std::string& name) {
        ShowErrors(*m_ErrorBox, [this, &name] { AddMadeTable(name); });
    };
    dialog->open();
}

void TfrmMain::ShowTableClick(int row) {
    if (row < 0)
        return;
    const std::string name = ItemName(*LBTables, row);
    const std::string path = m_Settings.TablesDir + name;
    const std::optional<TTableCheck> check =
        m_FileWork.Run<TTableCheck>(path, [path] { return CheckConversionTable(path); });
    if (!check)
        return;
    auto* dialog = new TTableDialog(this, name, *check);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void TfrmMain::AddMadeTable(const std::string& name) {
    // At its place in the list's order, which ignores case.
    AddItem(*LBTables, name);
    QListWidgetItem* item = LBTables->takeItem(LBTables->count() - 1);
    int row = 0;
    while (row < LBTables->count() &&
           LBTables->item(row)->text().compare(item->text(), Qt::CaseInsensitive) <= 0)
        ++row;
    LBTables->insertItem(row, item);
    // The first table ends the no-tables state.
    if (m_NoTables) {
        m_NoTables = false;
        for (QPushButton* button : {btnAdd, btnRemove, btnClear})
            button->setEnabled(true);
        SetCaption(lblRes1, "");
        SetCaption(lblRes2, "");
    }
    LBTables->ChooseRow(row);
}
