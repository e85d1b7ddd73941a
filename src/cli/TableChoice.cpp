// The table that -t names, and the list of the tables folder.
#include "cli/TableChoice.h"

#include "batch/ErrorReason.h"
#include "cli/TerminalText.h"
#include "runtime/FileSystem.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <filesystem>

namespace {

// The first line of the table `path`, or why it cannot be read.
std::string DescriptionOf(const std::string& path) {
    try {
        TTextReader table(path);
        std::string description = table.ReadLine();
        table.Close();
        return description;
    } catch (const std::exception& error) {
        return "(cannot be read: " + ErrorReason(error) + ")";
    }
}

// `path` made absolute, so that the session log names the table in full.
std::string Absolute(const std::string& path) {
    std::error_code ignored;
    std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    return absolute.empty() ? path : absolute.lexically_normal().string();
}

} // namespace

std::optional<TTableChoice> FindTable(const std::string& name, const std::string& tablesDir) {
    if (name.find('/') != std::string::npos) {
        if (!FileExists(name))
            return std::nullopt;
        const std::string path = Absolute(name);
        return TTableChoice{ExtractFilePath(path), ExtractFileName(path)};
    }
    if (name.empty())
        return std::nullopt;
    for (const std::string& fileName : {name, name + ".tbl"})
        if (FileExists(tablesDir + fileName))
            return TTableChoice{tablesDir, fileName};
    return std::nullopt;
}

std::vector<std::string> TableNames(const std::string& tablesDir) {
    return FindFiles(tablesDir + "*.tbl");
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
