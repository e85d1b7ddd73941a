// The handlers of the two lists: choosing a table, and adding, removing and
// clearing the files to convert.
#include "window/LegacyText.h"
#include "window/ListBoxes.h"
#include "window/MainWindow.h"
#include "window/OpenDialog.h"
#include "window/TableFindings.h"

#include "engine/TableCheck.h"

#include "runtime/FileSystem.h"
#include "session/TableFiles.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>
#include <string_view>
#include <vector>

namespace {

// Whether the file dialog's `name` holds U+FFFD, which stands in for the odd
// bytes of a name that is no valid text in the system's encoding.
bool IsGarbled(const std::string& name) {
    constexpr std::string_view kReplacementCharacter = "\xef\xbf\xbd";
    return name.find(kReplacementCharacter) != std::string::npos;
}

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
    m_RunUsedTable = false;
    ClearRunStatus();
    // Run batch waits until the table is read, off the window's thread.
    m_TableReady = false;
    UpdateConvertEnabled();
    const int choice = ++m_TableChoices;
    struct TReadTable {
        bool found = false;
        std::string description;
        TTableCheck check;
    };
    const std::string path = m_Settings.TablesDir + m_ChosenTable;
    const std::optional<TReadTable> table = m_FileWork.Run<TReadTable>(path, [path] {
        TReadTable read;
        read.found = FileExists(path) || DirectoryExists(path);
        if (!read.found)
            return read;
        read.description = TableDescription(path);
        // A table that does not load would fail every file of a run: its
        // first problem shows under the description, and the run cannot
        // start.
        read.check = CheckConversionTable(path);
        return read;
    });
    // Another choice made meanwhile, or the window's close, replaces this one.
    if (!table || choice != m_TableChoices)
        return;
    if (!table->found) {
        TakeOffVanishedTable();
        return;
    }
    const TTableCheck& check = table->check;
    // Shown as it stands: not trimmed, an empty one as an empty line.
    QStringList lines{LegacyText(table->description)};
    lines << ChoiceFindingLines(check);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    Memo1->show();
    m_TableReady = HasVisibleText(m_ChosenTable) && check.Loads();
    UpdateConvertEnabled();
}

void TfrmMain::TakeOffVanishedTable() {
    // A table removed from its folder since start-up cannot be used: it
    // leaves the list, nothing stays chosen, and the error names it.
    const std::string name = m_ChosenTable;
    RemoveItem(*LBTables, LBTables->currentRow());
    m_ChosenTable.clear();
    SetCaption(lblTable, "");
    m_TableReady = false;
    UpdateConvertEnabled();
    m_ErrorBox->Show(ErrorBoxText("The table " + name + " is no longer in the tables folder " +
                                  m_Settings.TablesDir +
                                  " (File not found); it was taken off "
                                  "the list"));
}

void TfrmMain::btnAddClick() {
    std::optional<std::vector<std::string>> chosen = OpenDialog1->Execute(m_Settings.WorkingDir);
    if (!chosen)
        return;
    AddChosenFiles(*chosen);
}

void TfrmMain::AddChosenFiles(const std::vector<std::string>& names) {
    // The dialog passes names as text: a name that is no valid text in the
    // system's encoding comes back with U+FFFD in place of its odd bytes and
    // names no file. Such names stay off the list, and one message tells how
    // to add those files after all.
    std::vector<std::string> garbled;
    for (const std::string& name : names)
        if (IsGarbled(name))
            garbled.push_back(name);
    // Only those are looked at, off the window's thread: a name of a disk
    // that hangs never freezes the window.
    std::optional<std::vector<bool>> garbledExists;
    if (garbled.empty())
        garbledExists.emplace();
    else
        garbledExists = m_FileWork.Run<std::vector<bool>>(garbled.front(), [garbled] {
            std::vector<bool> exists;
            for (const std::string& name : garbled)
                exists.push_back(FileExists(name));
            return exists;
        });
    // The window is closing.
    if (!garbledExists)
        return;
    std::vector<std::string> found;
    std::vector<std::string> lost;
    std::size_t next = 0;
    for (const std::string& name : names) {
        const bool changed = IsGarbled(name) && !(*garbledExists)[next++];
        (changed ? lost : found).push_back(name);
    }
    // A name chosen twice is listed once; names equal but for case are both
    // listed.
    AddSortedNames(*LBFiles, found);
    if (lost.empty())
        return;
    std::string message =
        lost.size() == 1 ? "The file dialog could not give the exact name of this file, "
                           "so it was not added:\n"
                         : "The file dialog could not give the exact names of these " +
                               std::to_string(lost.size()) + " files, so they were not added:\n";
    for (const std::string& name : lost)
        message += "    " + name + "\n";
    message += "Files with such names can be added by dropping them onto the window from the "
               "file manager";
    m_ErrorBox->Show(ErrorBoxText(message));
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
