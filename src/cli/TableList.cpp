// The list of the tables folder that -t shows when its name finds no table.
#include "cli/TableList.h"

#include "batch/ErrorReason.h"
#include "cli/TerminalText.h"
#include "session/TableFiles.h"

#include <algorithm>
#include <vector>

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
