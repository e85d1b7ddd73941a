// Files named on the command line, as a file manager passes them: a table
// (a ".tbl" file) is shown, with an offer to copy it into the tables folder
// when it lies elsewhere; every other file joins the list of files by the
// rules of Add file.
#include "window/ListBoxes.h"
#include "window/MainWindow.h"
#include "window/TableDialog.h"

#include "engine/TableCheck.h"
#include "runtime/FileSystem.h"
#include "runtime/FullFileName.h"

#include <QListWidget>

namespace {

bool IsTableFile(const std::string& name) {
    return MatchesPattern(ExtractFileName(name), "*.tbl") && RegularFileExists(name);
}

} // namespace

void TfrmMain::AddCommandLineFiles(const std::vector<std::string>& names) {
    std::vector<std::string> others;
    for (const std::string& name : names) {
        if (IsTableFile(name))
            ShowOpenedTable(FullFileName(name));
        else
            others.push_back(name);
    }
    // As a drop: nothing joins a list that Add file cannot fill.
    if (others.empty() || LBTables->count() == 0)
        return;
    std::vector<std::string> files;
    std::string refused;
    for (const std::string& name : others) {
        if (RegularFileExists(name))
            files.push_back(FullFileName(name));
        else
            refused += (refused.empty() ? "" : ", ") + name;
    }
    AddSortedNames(*LBFiles, files);
    if (!refused.empty())
        m_ErrorBox->Show(ErrorBoxText("Not added to the list, as no existing file: " + refused));
}

void TfrmMain::ShowOpenedTable(const std::string& path) {
    auto* dialog = new TTableDialog(this, ExtractFileName(path), CheckConversionTable(path));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (ExtractFilePath(path) != FullFileName(m_Settings.TablesDir)) {
        dialog->OfferCopy(path, m_Settings.TablesDir, &m_FileWork);
        dialog->onSaved = [this](const std::string& name) {
            ShowErrors(*m_ErrorBox, [this, &name] { AddMadeTable(name); });
        };
    }
    dialog->open();
}
