// The numbered session log of one run of the program.
#include "session/SessionLog.h"

#include "runtime/FileSystem.h"
#include "runtime/IoError.h"
#include "session/DateTimeText.h"
#include "session/LoggedName.h"
#include "session/SessionNumber.h"

#include <cerrno>
#include <utility>

namespace {

constexpr std::string_view kBanner = "Korvantile Converter 1.0";
constexpr std::string_view kTableListTitle = "Getting list of tables :";
constexpr std::string_view kIndent = "     ";
constexpr std::string_view kLeftoverReason = "reason : left by a conversion that was interrupted";

} // namespace

TSessionLog::TSessionLog(std::string logsDir, const IClock& clock)
    : m_LogsDir(std::move(logsDir)), m_Clock(clock) {}

std::string TSessionLog::DateTimeNow() const {
    return DateTimeText(m_Clock.Now());
}

void TSessionLog::CreateLog() {
    std::string number = FirstSessionNumber(FindFiles(m_LogsDir + "*.log"));
    // The log never replaces a file: a number whose name is taken (a log of
    // another length that sorts lower, or a second copy of the program that
    // was quicker) gives way to the next one.
    for (;;) {
        m_SessionNumber = PaddedNumber(number);
        // Named before the creation, so that later groups of a log that could
        // not be created fail on its name with the same reason.
        m_LogFileName = m_LogsDir + m_SessionNumber + ".log";
        try {
            m_LogFile = TTextWriter::CreateNew(m_LogFileName);
            m_Created = true;
            return;
        } catch (const EInOutError& error) {
            if (!IsAlreadyExists(error))
                throw;
        }
        number = NextNumber(number);
    }
}

// A group goes on in the file that the log created, wherever it was moved;
// a log that no name leads to any more fails as its name would.
void TSessionLog::BeginGroup() {
    if (!m_LogFile || m_LogFile->Descriptor().Info().links == 0)
        ThrowIoError(ENOENT, m_LogFileName);
    m_InGroup = true;
}

void TSessionLog::WriteLines(const std::vector<std::string_view>& lines) {
    if (!m_InGroup)
        throw EInOutError(ioFileNotOpen);
    // Each group goes to the file with one write: a run of many small files
    // pays one system call per group, not one per line (small_files_bench).
    try {
        m_LogFile->WriteLines(lines);
    } catch (...) {
        // The group ends with its failure; the next one is tried on the
        // same file.
        m_InGroup = false;
        throw;
    }
}

// The first three lines of an entry, followed by `rest` (the result of an
// aborted entry), in one group.
void TSessionLog::WriteEntryHead(std::string_view opening, const std::string& inputName,
                                 const std::string& outputName, const std::string& tableName,
                                 const std::vector<std::string_view>& rest) {
    const std::string input = std::string(opening) + LoggedName(inputName);
    const std::string output = std::string(kIndent) + "to " + LoggedName(outputName);
    const std::string table = std::string(kIndent) + "using " + LoggedName(tableName);
    std::vector<std::string_view> lines{input, output, table};
    lines.insert(lines.end(), rest.begin(), rest.end());
    WriteLines(lines);
}

void TSessionLog::CloseLog() {
    if (!m_InGroup)
        throw EInOutError(ioFileNotOpen);
    m_InGroup = false;
}

void TSessionLog::StartSessionLog() {
    CreateLog();
    m_InGroup = true;
    const std::string session = "Session " + m_SessionNumber;
    const std::string started = "started on " + DateTimeNow();
    WriteLines({kBanner, "", session, started, "", kTableListTitle});
}

void TSessionLog::LogTableList(const std::vector<std::string>& tableNames) {
    if (!tableNames.empty()) {
        std::vector<std::string> texts{std::string(kTableListTitle) + " " +
                                       std::to_string(tableNames.size()) + " tables found"};
        for (const std::string& name : tableNames)
            texts.push_back(std::string(kIndent) + LoggedName(name));
        texts.emplace_back();
        WriteLines(std::vector<std::string_view>(texts.begin(), texts.end()));
    }
    CloseLog();
}

void TSessionLog::BeginConversionEntry(const std::string& inputName, const std::string& outputName,
                                       const std::string& tableName) {
    BeginGroup();
    WriteEntryHead("Converting ", inputName, outputName, tableName, {});
}

void TSessionLog::EndConversionEntry(const std::string& resultText) {
    WriteLines({resultText, ""});
    CloseLog();
}

void TSessionLog::LogAbortedEntry(const std::string& inputName, const std::string& outputName,
                                  const std::string& tableName) {
    BeginGroup();
    WriteEntryHead("Conversion of ", inputName, outputName, tableName, {"aborted by user", ""});
    CloseLog();
}

void TSessionLog::LogRemovedLeftovers(const std::vector<std::string>& names) {
    if (names.empty())
        return;
    BeginGroup();
    std::vector<std::string> texts;
    for (const std::string& name : names) {
        texts.push_back("Removed " + LoggedName(name));
        texts.push_back(std::string(kIndent) + std::string(kLeftoverReason));
    }
    texts.emplace_back();
    WriteLines(std::vector<std::string_view>(texts.begin(), texts.end()));
    CloseLog();
}

void TSessionLog::EndSessionLog() {
    BeginGroup();
    const std::string ended = "Session ended : " + DateTimeNow();
    WriteLines({"", kBanner, ended});
    CloseLog();
    // Nothing follows the closing lines.
    std::optional<TTextWriter> file = std::exchange(m_LogFile, std::nullopt);
    file->Close();
}
