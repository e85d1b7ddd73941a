// The table that -t names, and the list of the tables folder.
#include "cli/TableChoice.h"

#include "batch/ErrorReason.h"
#include "cli/TerminalText.h"
#include "runtime/FileSystem.h"
#include "runtime/FullFileName.h"
#include "session/TableFiles.h"

#include <algorithm>

namespace {

// The first line of the table `path`, or why it cannot be read.
std::string DescriptionOf(const std::string& path) {
    try {
        return TableDescription(path);
    } catch (const std::exception& error) {
        return "(cannot be read: " + ErrorReason(error) + ")";
    }
}

} // namespace

std::optional<TTableChoice> FindTable(const std::string& name, const std::string& tablesDir) {
    if (name.find('/') != std::string::npos) {
        // Any entry is taken, a folder or a link loop too: its loading then
        // says what is wrong with it, where "no table file" would not.
        if (EntryKindOf(name) == TEntryKind::None)
            return std::nullopt;
        // Made absolute, so that the session log names the table in full.
        const std::string path = FullFileName(name);
        return TTableChoice{ExtractFilePath(path), ExtractFileName(path)};
    }
    if (name.empty())
        return std::nullopt;
    for (const std::string& fileName : {name, name + ".tbl"})
        if (FileExists(tablesDir + fileName))
            return TTableChoice{tablesDir, fileName};
    return std::nullopt;
}

std::string TableListText(const std::string& tablesDir) {
    const std::vector<std::string> names = TableNames(tablesDir);
    std::size_t width = 0;
    for (const std::string& name : names)
        width = std::max(width, DisplayColumns(TerminalText(name)));
    std::string text;
    for (const std::string& name : names) {
        const std::string shown = TerminalText(name);
        text += shown + std::string(width - DisplayColumns(shown) + 2, ' ') +
                TerminalText(DescriptionOf(tablesDir + name)) + "\n";
    }
    return text;
}
