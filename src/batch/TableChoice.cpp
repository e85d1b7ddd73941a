// The table that a name finds, and whether it loads.
#include "batch/TableChoice.h"

#include "runtime/FileSystem.h"
#include "runtime/FullFileName.h"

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

std::optional<TTableLoadProblem> TableLoadProblem(const std::string& path) {
    std::optional<TTableLoadProblem> problem;
    CheckConversionTable(path, [&problem](bool isError, const TTableFinding& finding) {
        // The warnings of a table that loads are not wanted here.
        if (!isError)
            return false;
        if (problem)
            ++problem->more;
        else
            problem = TTableLoadProblem{finding};
        return true;
    });
    return problem;
}
