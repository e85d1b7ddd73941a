// The table checker, on the loader's own parser.
#include "engine/TableCheck.h"

#include "engine/TableLine.h"
#include "runtime/IntegerSyntax.h"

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

// The line that last mapped each source byte: its number (0 for none) and text.
struct TMappingLine {
    std::int64_t number = 0;
    std::string text;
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

// Warnings for lines whose bytes become the same target.
void WarnOfSharedTargets(const std::array<TMappingLine, 256>& lines, const TTranslationMap& map,
                         std::vector<TTableFinding>& warnings) {
    // The first source of each target, in line order.
    std::map<std::uint8_t, std::size_t> firstSource;
    std::vector<std::size_t> sources;
    for (std::size_t source = 0; source < lines.size(); ++source)
        if (lines[source].number != 0)
            sources.push_back(source);
    std::sort(sources.begin(), sources.end(), [&lines](std::size_t one, std::size_t other) {
        return lines[one].number < lines[other].number;
    });
    for (std::size_t source : sources) {
        auto [first, isNew] = firstSource.emplace(map[source], source);
        if (isNew)
            continue;
        const TMappingLine& earlier = lines[first->second];
        warnings.push_back(
            {lines[source].number, ShownText(lines[source].text),
             "byte " + std::to_string(source) + " becomes " + std::to_string(map[source]) +
                 " as byte " + std::to_string(first->second) + " does (line " +
                 std::to_string(earlier.number) + "): the table cannot be reversed"});
    }
}

bool IsIdentity(const TTranslationMap& map) {
    for (std::size_t i = 0; i < map.size(); ++i)
        if (map[i] != i)
            return false;
    return true;
}

} // namespace

TTableCheck CheckConversionTable(const std::string& fileName) {
    TTableCheck check;
    for (std::size_t i = 0; i < check.map.size(); ++i)
        check.map[i] = static_cast<std::uint8_t>(i);
    std::array<TMappingLine, 256> lines;
    std::vector<TTableFinding> repeats;
    try {
        check.description = ReadTableLines(
            fileName, [&](std::int64_t number, std::string_view text, const TTableLine& line) {
                if (line.kind == lkFault) {
                    check.errors.push_back({number, ShownText(text), line.reason});
                } else if (line.kind == lkMapping) {
                    TMappingLine& last = lines[line.source];
                    if (last.number != 0)
                        repeats.push_back({number, ShownText(text),
                                           "byte " + std::to_string(line.source) +
                                               " is mapped on line " + std::to_string(last.number) +
                                               " too; this later line wins"});
                    last = {number, std::string(text)};
                    check.map[line.source] = line.target;
                }
                return true;
            });
    } catch (const std::exception& error) {
        check.errors.push_back({0, "", error.what()});
    }
    if (!check.Loads())
        return check;
    if (IsIdentity(check.map))
        check.warnings.push_back({0, "", NothingMappedReason(check.description)});
    check.warnings.insert(check.warnings.end(), repeats.begin(), repeats.end());
    WarnOfSharedTargets(lines, check.map, check.warnings);
    std::stable_sort(
        check.warnings.begin(), check.warnings.end(),
        [](const TTableFinding& one, const TTableFinding& other) { return one.line < other.line; });
    return check;
}

std::string FindingText(const TTableFinding& finding) {
    if (finding.line == 0)
        return finding.reason;
    return "line " + std::to_string(finding.line) + ": '" + finding.text + "': " + finding.reason;
}
