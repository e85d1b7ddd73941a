// The numbered session log of one run of the program, written in groups of
// lines through the one descriptor that created it: the log is never opened
// again by its name, so that nothing put at that name during the run
// receives its lines.
#pragma once

#include "runtime/TextFile.h"
#include "session/Clock.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The session log. A group that fails leaves the log as it is, and every
/// later group is tried on the same file. A log whose last name was removed
/// fails every later group as "File not found" (or "Invalid filename" with
/// its folder gone); one moved elsewhere keeps receiving them.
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
    /// Writes a group naming each of `names`, the part files that
    /// interrupted conversions left and that a run removed, with the reason;
    /// nothing when there are none.
    void LogRemovedLeftovers(const std::vector<std::string>& names);
    /// Writes the closing lines. Must not be called while IsOpen(): the
    /// closing lines would land inside the open entry.
    void EndSessionLog();

    /// The log's full name; empty before StartSessionLog chose it.
    const std::string& LogFileName() const { return m_LogFileName; }
    /// True while a group is under way (between its first and last lines).
    bool IsOpen() const { return m_InGroup; }
    /// True once StartSessionLog has created the log file.
    bool Created() const { return m_Created; }

private:
    void CreateLog();
    void BeginGroup();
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
    bool m_InGroup = false;
};
