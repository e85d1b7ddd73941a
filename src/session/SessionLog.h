// The numbered session log of one run of the program, written in groups of
// lines, each group opening and closing the file.
#pragma once

#include "session/Clock.h"

#include <optional>
#include <string>
#include <vector>

#include "runtime/TextFile.h"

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
    /// Writes the closing lines.
    void EndSessionLog();

    /// The log's full name; empty before StartSessionLog chose it.
    const std::string& LogFileName() const { return m_LogFileName; }
    /// True while a group holds the log open.
    bool IsOpen() const { return m_LogFile.has_value(); }

private:
    std::string m_LogsDir;
    const IClock& m_Clock;
    std::string m_LogFileName;
    std::optional<TTextWriter> m_LogFile;
};
