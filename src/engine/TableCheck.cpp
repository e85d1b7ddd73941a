// The table checker, on the loader's own parser.
#include "engine/TableCheck.h"

#include "engine/TableLine.h"
#include "runtime/IntegerSyntax.h"
#include "runtime/IoError.h"

#include <algorithm>
#include <array>
#include <exception>
#include <map>

namespace {

// Longer lines are cut in findings: a binary file taken for a table may hold
// lines of megabytes.
constexpr std::size_t kShownLineLength = 60;

std::string ShownText(std::string_view text) {
    text = Trim(text);
    if (text.size() <= kShownLineLength)
        return std::string(text);
    return std::string(text.substr(0, kShownLineLength)) + "...";
}

// The line that last mapped each source byte: its number (0 for none) and
// its text as findings show it.
struct TMappingLine {
    std::int64_t number = 0;
    std::string shownText;
};

// What the first reading of a table settles.
struct TFirstReading {
    std::string description;
    TTranslationMap map{};
    std::array<TMappingLine, 256> lines;
    bool loads = true;
    bool stopped = false;
};

// Why a description that holds line feeds took the whole table: lone LFs in
// a file with carriage returns are no line ends.
std::string NothingMappedReason(const std::string& description) {
    std::string reason = "the table maps nothing: every byte passes unchanged";
    if (description.find('\n') != std::string::npos)
        reason += " (its line feeds are no line ends, since the file holds carriage returns, "
                  "so line 1 runs to the end)";
    return reason;
}

// Warnings for lines whose bytes become the same target, in line order.
std::vector<TTableFinding> SharedTargets(const TFirstReading& reading) {
    const std::array<TMappingLine, 256>& lines = reading.lines;
    // The first source of each target, in line order.
    std::map<std::uint8_t, std::size_t> firstSource;
    std::vector<std::size_t> sources;
    for (std::size_t source = 0; source < lines.size(); ++source)
        if (lines[source].number != 0)
            sources.push_back(source);
    std::sort(sources.begin(), sources.end(), [&lines](std::size_t one, std::size_t other) {
        return lines[one].number < lines[other].number;
    });
    std::vector<TTableFinding> warnings;
    for (std::size_t source : sources) {
        auto [first, isNew] = firstSource.emplace(reading.map[source], source);
        if (isNew)
            continue;
        const TMappingLine& earlier = lines[first->second];
        warnings.push_back(
            {lines[source].number, lines[source].shownText,
             "byte " + std::to_string(source) + " becomes " + std::to_string(reading.map[source]) +
                 " as byte " + std::to_string(first->second) + " does (line " +
                 std::to_string(earlier.number) + "): the table cannot be reversed"});
    }
    return warnings;
}

bool IsIdentity(const TTranslationMap& map) {
    for (std::size_t i = 0; i < map.size(); ++i)
        if (map[i] != i)
            return false;
    return true;
}

// Reads the table, handing each problem to `sink` as it is found.
TFirstReading ReadForProblems(const std::string& fileName, const TFindingSink& sink) {
    TFirstReading reading;
    for (std::size_t i = 0; i < reading.map.size(); ++i)
        reading.map[i] = static_cast<std::uint8_t>(i);
    auto problem = [&reading, &sink](const TTableFinding& finding) {
        reading.loads = false;
        reading.stopped = !sink(true, finding);
        return !reading.stopped;
    };
    try {
        reading.description = ReadTableLines(
            fileName, [&](std::int64_t number, std::string_view text, const TTableLine& line) {
                if (line.kind == TLineKind::Fault)
                    return problem({number, ShownText(text), line.reason});
                if (line.kind == TLineKind::Mapping) {
                    reading.lines[line.source] = {number, ShownText(text)};
                    reading.map[line.source] = line.target;
                }
                return true;
            });
    } catch (const EInOutError& error) {
        // The system's reason says what is wrong with the file ("not a
        // regular file", "Is a directory"); the code's message would not.
        problem({0, "", "the file cannot be read: " + error.Reason()});
    } catch (const std::exception& error) {
        problem({0, "", error.what()});
    }
    return reading;
}

// Reads the table that loads a second time, handing its warnings to `sink`
// in line order; a table of a hundred megabytes may hold millions, so none
// is held. Returns false when `sink` stopped it.
bool WarnInLineOrder(const std::string& fileName, const TFirstReading& reading,
                     const TFindingSink& sink) {
    if (IsIdentity(reading.map) && !sink(false, {0, "", NothingMappedReason(reading.description)}))
        return false;
    const std::vector<TTableFinding> shared = SharedTargets(reading);
    std::size_t nextShared = 0;
    std::array<std::int64_t, 256> lastLine{};
    bool going = true;
    try {
        ReadTableLines(fileName, [&](std::int64_t number, std::string_view text,
                                     const TTableLine& line) {
            if (line.kind == TLineKind::Mapping) {
                // Stored as the low 8 bits, as the loader stores it; a target
                // of 300 is most likely a typing mistake.
                if (line.writtenTarget != line.target)
                    going = sink(false, {number, ShownText(text),
                                         "target " + std::to_string(line.writtenTarget) +
                                             " is stored as " + std::to_string(line.target)});
                if (going && lastLine[line.source] != 0)
                    going =
                        sink(false, {number, ShownText(text),
                                     "byte " + std::to_string(line.source) + " is mapped on line " +
                                         std::to_string(lastLine[line.source]) +
                                         " too; this later line wins"});
                lastLine[line.source] = number;
            }
            while (going && nextShared < shared.size() && shared[nextShared].line <= number)
                going = sink(false, shared[nextShared++]);
            return going;
        });
    } catch (const std::exception&) {
        // The file changed since its first reading: its warnings end here.
    }
    return going;
}

} // namespace

bool CheckConversionTable(const std::string& fileName, const TFindingSink& sink) {
    const TFirstReading reading = ReadForProblems(fileName, sink);
    if (reading.loads)
        WarnInLineOrder(fileName, reading, sink);
    return reading.loads;
}

TTableCheck CheckConversionTable(const std::string& fileName) {
    TTableCheck check;
    const TFirstReading reading =
        ReadForProblems(fileName, [&check](bool, const TTableFinding& finding) {
            check.errors.push_back(finding);
            return true;
        });
    check.description = reading.description;
    check.map = reading.map;
    if (reading.loads)
        WarnInLineOrder(fileName, reading, [&check](bool, const TTableFinding& finding) {
            check.warnings.push_back(finding);
            return true;
        });
    return check;
}

std::string FindingText(const TTableFinding& finding) {
    if (finding.line == 0)
        return finding.reason;
    return "line " + std::to_string(finding.line) + ": '" + finding.text + "': " + finding.reason;
}
