// --check, on the same checker as the window's table choice.
#include "cli/CheckMode.h"

#include "batch/TableChoice.h"
#include "cli/CliProgram.h"
#include "cli/TerminalText.h"
#include "engine/TableCheck.h"

#include <cstdio>
#include <optional>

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

// Checks the table `name`, handing each finding to `sink`; a name that
// finds no table is an error of the whole table. True when it loads.
bool CheckNamedTable(const std::string& name, const std::string& tablesDir,
                     const TFindingSink& sink) {
    if (const std::optional<TTableChoice> table = FindTable(name, tablesDir))
        return CheckConversionTable(table->Path(), sink);
    if (name.find('/') != std::string::npos)
        return CheckConversionTable(name, sink);
    sink(true, {0, "", "no table of that name in " + tablesDir});
    return false;
}

} // namespace

int RunCheck(const TCliStreams& streams, const std::vector<std::string>& tables,
             const std::string& tablesDir) {
    bool allLoad = true;
    // Each finding is printed as it is found: a table of a hundred megabytes
    // may have millions. A reader that went away (| head) stops the check.
    bool written = true;
    for (const std::string& name : tables) {
        const bool loads =
            CheckNamedTable(name, tablesDir, [&](bool isError, const TTableFinding& finding) {
                std::fputs(FindingLine(name, isError ? "error" : "warning", finding).c_str(),
                           streams.out);
                written = !std::ferror(streams.out);
                return written;
            });
        allLoad = allLoad && loads;
        if (!written)
            break;
    }
    if (std::fflush(streams.out) != 0 || std::ferror(streams.out))
        return Report(streams, kExitFailed, "write error on standard output");
    return allLoad ? kExitDone : kExitFailed;
}

std::string TableLoadProblemText(const std::string& path) {
    const std::optional<TTableLoadProblem> problem = TableLoadProblem(path);
    if (!problem)
        return {};
    std::string text = FindingText(problem->first);
    if (problem->more == 1)
        text += " (and 1 more problem: convertor-cli --check lists it)";
    else if (problem->more > 1)
        text += " (and " + std::to_string(problem->more) +
                " more problems: convertor-cli --check " + "lists them)";
    return text;
}

int ReportTableLoadProblem(const TCliStreams& streams, const std::string& path) {
    const std::string problem = TableLoadProblemText(path);
    if (problem.empty())
        return kExitDone;
    return Report(streams, kExitUsage,
                  "table '" + TerminalText(path) + "' does not load: " + TerminalText(problem));
}
