// Files named on the command line, as a file manager passes them, join the
// list of files by the rules of Add file.
#include "window/ListBoxes.h"
#include "window/MainWindow.h"

#include "runtime/FileArguments.h"

#include <QListWidget>

void TfrmMain::AddCommandLineFiles(const std::vector<std::string>& names) {
    // As a drop: nothing joins a list that Add file cannot fill.
    if (names.empty() || LBTables->count() == 0)
        return;
    std::vector<std::string> files;
    std::string refused;
    for (const std::string& name : names) {
        if (IsRegularFile(name))
            files.push_back(AbsoluteFileName(name));
        else
            refused += (refused.empty() ? "" : ", ") + name;
    }
    AddSortedNames(*LBFiles, files);
    if (!refused.empty())
        m_ErrorBox->Show(ErrorBoxText("Not added to the list, as no existing file: " + refused));
}
