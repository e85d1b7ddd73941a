// The numbered session log of one run of the program, written in groups of
// lines, each group opening and closing the file.
#pragma once

#include "runtime/TextFile.h"
#include "session/Clock.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The session log. A group that fails closes the log before its error goes
/// on, so every later group opens the file anew and may still succeed.
class TSessionLog {
public:
    /// A log in the folder prefix `logsDir`, dated by `clock`.
    TSessionLog(std::string logsDir, const IClock& clock);

    /// Chooses the session number, creates the log and writes the header.
    void StartSessionLog();
    /// Writes the table list and closes the log.
    void LogTableList(const std::vector<std::string>& tableNames);
    /// Opens the log and writes the first lines of a conversion entry.
    void BeginConversionEntry(const std::string& inputName, const std::string& outputName,
                              const std::string& tableName);
    /// Writes the result and closes the log.
    void EndConversionEntry(const std::string& resultText);
    /// Writes an entry for a file that a stopped run skipped.
    void LogAbortedEntry(const std::string& inputName, const std::string& outputName,
                         const std::string& tableName);
    /// Writes the closing lines. Must not be called while IsOpen(): the
    /// closing lines would land inside the open entry.
    void EndSessionLog();

    /// The log's full name; empty before StartSessionLog chose it.
    const std::string& LogFileName() const { return m_LogFileName; }
    /// True while a group holds the log open.
    bool IsOpen() const { return m_LogFile.has_value(); }
    /// True once StartSessionLog has created the log file.
    bool Created() const { return m_Created; }

private:
    void CreateLog();
    void OpenForAppend();
    void WriteLines(const std::vector<std::string_view>& lines);
    void WriteEntryHead(std::string_view opening, const std::string& inputName,
                        const std::string& outputName, const std::string& tableName,
                        const std::vector<std::string_view>& rest);
    void CloseLog();
    std::string DateTimeNow() const;

    std::string m_LogsDir;
    const IClock& m_Clock;
    std::string m_SessionNumber;
    std::string m_LogFileName;
    std::optional<TTextWriter> m_LogFile;
    bool m_Created = false;
};
