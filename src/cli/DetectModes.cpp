// The sample of each file is read once, scored in every charset and
// language by the charset detector, and printed in the forms that scripts
// can split on tabs.
#include "cli/DetectModes.h"

#include "batch/ErrorReason.h"
#include "batch/TableChoice.h"
#include "charsets/CharsetDetector.h"
#include "charsets/TableRank.h"
#include "cli/CheckMode.h"
#include "cli/CliProgram.h"
#include "cli/TerminalText.h"
#include "runtime/WholeFile.h"
#include "session/TableFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>

namespace {

constexpr std::size_t kShownReadings = 5;

// The text of one reading: its charsets joined by ",", its language and its
// score.
std::string ReadingLine(const TTextAnswer& answer) {
    return CharsetsText(answer) + "\t" + answer.language + "\t" + std::to_string(answer.score) +
           "\n";
}

// The start of `file`, or nothing when it cannot be read (told on standard
// error).
std::optional<std::string> ReadSample(const TCliStreams& streams, const std::string& file,
                                      std::size_t sampleSize) {
    try {
        return ReadFileStart(file, sampleSize, streams.in);
    } catch (const std::exception& error) {
        Report(streams, kExitFailed,
               "cannot read '" + TerminalText(file) + "': " + ErrorReason(error));
        return std::nullopt;
    }
}

// The lines of what `detection` found; `isText` is set to whether it is text.
std::string DetectionLines(const TDetection& detection, bool& isText) {
    isText = detection.kind != TSampleKind::NotText;
    switch (detection.kind) {
    case TSampleKind::Empty:
        return "empty\n";
    case TSampleKind::NotText:
        return "does not look like text\n";
    default:
        break;
    }
    std::string lines;
    for (const TTextAnswer& answer : detection.answers)
        lines += ReadingLine(answer);
    return lines;
}

int FinishOutput(const TCliStreams& streams, int status) {
    errno = 0;
    if (std::fflush(streams.out) != 0 || std::ferror(streams.out))
        return Report(streams, kExitFailed,
                      std::string("write error on standard output: ") +
                          std::strerror(errno != 0 ? errno : EIO));
    return status;
}

// The tables of `tableNames`, or of the whole folder, loaded; a table that
// is missing or does not load is told on standard error and sets `status`.
std::vector<TRankedTable> LoadTables(const TCliStreams& streams,
                                     const std::vector<std::string>& tableNames,
                                     const std::string& tablesDir, int& status) {
    std::vector<std::pair<std::string, std::string>> named; // name, path
    if (tableNames.empty()) {
        for (const std::string& name : TableNames(tablesDir))
            named.emplace_back(name, tablesDir + name);
    }
    for (const std::string& name : tableNames) {
        const std::optional<TTableChoice> table = FindTable(name, tablesDir);
        if (!table) {
            status = Report(streams, kExitUsage, "no table '" + TerminalText(name) + "'");
            continue;
        }
        named.emplace_back(name, table->Path());
    }
    std::vector<TRankedTable> tables;
    for (const auto& [name, path] : named) {
        if (std::optional<TRankedTable> table =
                LoadRankedTable(name, path, TableDescriptionOrEmpty(path))) {
            tables.push_back(std::move(*table));
            continue;
        }
        Report(streams, kExitFailed,
               "table '" + TerminalText(name) +
                   "' does not load: " + TerminalText(TableLoadProblemText(path)));
        if (status == kExitDone)
            status = kExitFailed;
    }
    return tables;
}

} // namespace

int RunDetect(const TCliStreams& streams, const std::vector<std::string>& files,
              std::size_t sampleSize, bool all) {
    const TCharsetDetector detector = SystemCharsetDetector();
    int status = kExitDone;
    for (const std::string& file : files) {
        if (files.size() > 1)
            std::fputs((TerminalText(file) + ":\n").c_str(), streams.out);
        const std::optional<std::string> sample = ReadSample(streams, file, sampleSize);
        if (!sample) {
            status = kExitFailed;
            continue;
        }
        bool isText = true;
        const std::string lines =
            DetectionLines(detector.Detect(*sample, all ? 0 : kShownReadings), isText);
        std::fputs(lines.c_str(), streams.out);
        if (!isText)
            status = kExitFailed;
    }
    return FinishOutput(streams, status);
}

int RunRank(const TCliStreams& streams, const std::string& file,
            const std::vector<std::string>& tableNames, const std::string& tablesDir,
            std::size_t sampleSize) {
    int status = kExitDone;
    const std::vector<TRankedTable> tables = LoadTables(streams, tableNames, tablesDir, status);
    if (status == kExitUsage)
        return status;
    const std::optional<std::string> sample = ReadSample(streams, file, sampleSize);
    if (!sample)
        return kExitFailed;
    const TCharsetDetector detector = SystemCharsetDetector();
    for (const TTableRank& rank : RankTables(detector, *sample, tables)) {
        const std::string line = TerminalText(rank.name) + "\t" + std::to_string(rank.Score()) +
                                 "\t" + ReadsAsText(rank.detection) + "\n";
        std::fputs(line.c_str(), streams.out);
    }
    return FinishOutput(streams, status);
}
