// --check, on the same checker as the window's table choice.
#include "cli/CheckMode.h"

#include "cli/CliProgram.h"
#include "cli/TableChoice.h"
#include "cli/TerminalText.h"
#include "engine/TableCheck.h"

#include <cstdio>

namespace {

// "TABLE:LINE: kind: ..." or, for the table as a whole, "TABLE: kind: ...".
std::string FindingLine(const std::string& table, const char* kind, const TTableFinding& finding) {
    std::string place = TerminalText(table) + ":";
    std::string message = finding.reason;
    if (finding.line != 0) {
        place += std::to_string(finding.line) + ":";
        message = "'" + finding.text + "': " + finding.reason;
    }
    return place + " " + kind + ": " + TerminalText(message) + "\n";
}

// The checker's findings for the table `name`; a name that finds no table
// is an error of the whole table.
TTableCheck CheckNamedTable(const std::string& name, const std::string& tablesDir) {
    if (const std::optional<TTableChoice> table = FindTable(name, tablesDir))
        return CheckConversionTable(table->Path());
    if (name.find('/') != std::string::npos)
        return CheckConversionTable(name);
    TTableCheck missing;
    missing.errors.push_back({0, "", "no table of that name in " + tablesDir});
    return missing;
}

} // namespace

int RunCheck(const TCliStreams& streams, const std::vector<std::string>& tables,
             const std::string& tablesDir) {
    bool allLoad = true;
    for (const std::string& name : tables) {
        const TTableCheck check = CheckNamedTable(name, tablesDir);
        std::string text;
        for (const TTableFinding& finding : check.errors)
            text += FindingLine(name, "error", finding);
        for (const TTableFinding& finding : check.warnings)
            text += FindingLine(name, "warning", finding);
        std::fputs(text.c_str(), streams.out);
        allLoad = allLoad && check.Loads();
    }
    if (std::fflush(streams.out) != 0 || std::ferror(streams.out))
        return Report(streams, exFailed, "write error on standard output");
    return allLoad ? exDone : exFailed;
}

std::string TableLoadProblem(const std::string& path) {
    const TTableCheck check = CheckConversionTable(path);
    if (check.Loads())
        return {};
    std::string problem = FindingText(check.errors.front());
    const std::size_t more = check.errors.size() - 1;
    if (more == 1)
        problem += " (and 1 more problem: convertor-cli --check lists it)";
    else if (more > 1)
        problem += " (and " + std::to_string(more) + " more problems: convertor-cli --check " +
                   "lists them)";
    return problem;
}
