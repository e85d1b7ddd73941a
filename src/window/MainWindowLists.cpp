// The handlers of the two lists: choosing a table, and adding, removing and
// clearing the files to convert.
#include "window/LegacyText.h"
#include "window/ListBoxes.h"
#include "window/MainWindow.h"
#include "window/OpenDialog.h"
#include "window/TableFindings.h"

#include "engine/TableCheck.h"

#include "runtime/TextFile.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Whether `text` holds anything but control characters and blanks.
bool HasVisibleText(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) > ' ')
            return true;
    return false;
}

} // namespace

void TfrmMain::LBTablesClick() {
    Memo1->clear();
    m_ChosenTable = ItemName(*LBTables, LBTables->currentRow());
    SetCaption(lblTable, m_ChosenTable);
    TTextReader table(m_Settings.TablesDir + m_ChosenTable);
    std::string description = table.ReadLine();
    table.Close();
    // A table that does not load would fail every file of a run: its first
    // problem shows under the description, and the run cannot start.
    const TTableCheck check = CheckConversionTable(m_Settings.TablesDir + m_ChosenTable);
    // Shown as it stands: not trimmed, an empty one as an empty line.
    QStringList lines{LegacyText(description)};
    lines << ChoiceFindingLines(check);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    Memo1->show();
    btnConvert->setEnabled(HasVisibleText(m_ChosenTable) && check.Loads());
}

void TfrmMain::btnAddClick() {
    std::optional<std::vector<std::string>> chosen = OpenDialog1->Execute(m_Settings.WorkingDir);
    if (!chosen)
        return;
    // A name chosen twice is listed once; names equal but for case are both
    // listed.
    AddSortedNames(*LBFiles, *chosen);
}

void TfrmMain::btnRemoveClick() {
    int selected = -1;
    for (int row = 0; row < LBFiles->count(); ++row)
        if (LBFiles->item(row)->isSelected())
            selected = row;
    if (selected < 0)
        return;
    delete LBFiles->takeItem(selected);
    // The list would select the entry after it, so that a second Remove
    // deleted a file the user never chose.
    LBFiles->clearSelection();
}

void TfrmMain::btnClearClick() {
    LBFiles->clear();
}
