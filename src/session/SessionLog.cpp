// The numbered session log of one run of the program.
#include "session/SessionLog.h"

#include "runtime/FileSystem.h"
#include "runtime/IoError.h"
#include "session/DateTimeText.h"
#include "session/LoggedName.h"
#include "session/SessionNumber.h"

#include <utility>

namespace {

constexpr std::string_view kBanner = "Korvantile Converter 1.0";
constexpr std::string_view kTableListTitle = "Getting list of tables :";
constexpr std::string_view kIndent = "     ";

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
            return;
        } catch (const EInOutError& error) {
            if (!IsAlreadyExists(error))
                throw;
        }
        number = NextNumber(number);
    }
}

void TSessionLog::OpenForAppend() {
    m_LogFile = TTextWriter::Append(m_LogFileName);
}

void TSessionLog::WriteLines(std::initializer_list<std::string_view> lines) {
    if (!m_LogFile)
        throw EInOutError(ioFileNotOpen);
    try {
        for (std::string_view line : lines)
            m_LogFile->WriteLine(line);
    } catch (...) {
        // Closed before the error goes on, so that the next group opens the
        // file afresh instead of finding it still held.
        m_LogFile.reset();
        throw;
    }
}

void TSessionLog::WriteEntryHead(std::string_view opening, const std::string& inputName,
                                 const std::string& outputName, const std::string& tableName) {
    WriteLines({std::string(opening) + LoggedName(inputName),
                std::string(kIndent) + "to " + LoggedName(outputName),
                std::string(kIndent) + "using " + LoggedName(tableName)});
}

void TSessionLog::CloseLog() {
    if (!m_LogFile)
        throw EInOutError(ioFileNotOpen);
    std::optional<TTextWriter> file = std::exchange(m_LogFile, std::nullopt);
    file->Close();
}

void TSessionLog::StartSessionLog() {
    CreateLog();
    WriteLines({kBanner, "", "Session " + m_SessionNumber, "started on " + DateTimeNow(), "",
                kTableListTitle});
}

void TSessionLog::LogTableList(const std::vector<std::string>& tableNames) {
    if (!tableNames.empty()) {
        WriteLines({std::string(kTableListTitle) + " " + std::to_string(tableNames.size()) +
                    " tables found"});
        for (const std::string& name : tableNames)
            WriteLines({std::string(kIndent) + LoggedName(name)});
        WriteLines({""});
    }
    CloseLog();
}

void TSessionLog::BeginConversionEntry(const std::string& inputName, const std::string& outputName,
                                       const std::string& tableName) {
    OpenForAppend();
    WriteEntryHead("Converting ", inputName, outputName, tableName);
}

void TSessionLog::EndConversionEntry(const std::string& resultText) {
    WriteLines({resultText, ""});
    CloseLog();
}

void TSessionLog::LogAbortedEntry(const std::string& inputName, const std::string& outputName,
                                  const std::string& tableName) {
    OpenForAppend();
    WriteEntryHead("Conversion of ", inputName, outputName, tableName);
    WriteLines({"aborted by user", ""});
    CloseLog();
}

void TSessionLog::EndSessionLog() {
    OpenForAppend();
    WriteLines({"", kBanner, "Session ended : " + DateTimeNow()});
    CloseLog();
}
