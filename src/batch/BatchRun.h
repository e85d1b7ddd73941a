// The batch run: converts every file of the list with the chosen table and
// logs each, honouring a stop between files.
#pragma once

#include "batch/BatchHost.h"
#include "engine/Converter.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TEntryStages;
class TSessionLog;

class TBatchRun {
public:
    /// A run over `host`'s files with tables from the folder prefix
    /// `tablesDir`, logged in `log`, telling `host` what happens.
    TBatchRun(IBatchHost& host, TSessionLog& log, std::string tablesDir);
    /// Waits for the file operations that the last run left to end on their
    /// own: they hold the log.
    ~TBatchRun();

    TBatchRun(const TBatchRun&) = delete;
    TBatchRun& operator=(const TBatchRun&) = delete;

    /// Runs the whole batch. A failure of the session log ends the run at that
    /// step, sends no further event, leaves KeepRunning as it is, and is
    /// raised to the caller.
    void Run();
    /// Asks a run under way to stop after the file being converted.
    void RequestStop();
    /// From a host call during a run: the file under way is abandoned at
    /// once, whatever its file operations do; its output is removed, its
    /// entry ends with kAbandonedText, and the run stops as after
    /// RequestStop. A file that has already ended keeps its result. From
    /// then on, a write of the log that keeps the run waiting is given up
    /// and raised as the log's failure (kLogGivenUpText), and the aborted
    /// files' names are not looked up on a disk that hangs.
    void AbandonFile();
    /// Called with each output name before its creation is tried (a seam
    /// for tests of a name taken meanwhile).
    std::function<void(const std::string& outputName)> beforeOutputCreated;
    /// Called off the caller's thread with each file's name before its size
    /// is measured at the run's start (a seam for tests of a disk that
    /// hangs).
    std::function<void(const std::string& input)> beforeFileMeasured;
    /// Called off the caller's thread with the log's name before each write
    /// of the log during a run (a seam for tests of a log that hangs).
    std::function<void(const std::string& logName)> beforeLogWritten;

    /// False once a stop was asked, until the next run starts or ends.
    bool KeepRunning() const { return m_KeepRunning; }
    /// True while Run is under way, also when it is left by an error.
    bool Running() const { return m_Running; }
    /// The file being converted, or last converted, in the run under way;
    /// empty between runs.
    const std::string& CurrentFile() const { return m_CurrentFile; }
    /// Waits until the file operations of a file abandoned in the last run
    /// have ended and removed its output; the run itself does not wait.
    void AwaitAbandonedWork() { m_AbandonedWork.Await(); }
    /// True while such file operations have not yet ended.
    bool AbandonedWorkPending() const { return m_AbandonedWork.Pending(); }
    /// True while a write of the log that the last run gave up has not yet
    /// ended: the log must not be written meanwhile.
    bool LogWritePending() const { return m_LogGivenUp && m_AbandonedWork.Pending(); }
    /// What the last run did, so far as it got.
    const TBatchSummary& Summary() const { return m_Summary; }

private:
    std::vector<TRunFile> MeasureFiles(TConverter& converter, std::vector<std::string>& leftovers);
    void ConvertOne(const TRunFile& file, const std::string& tablePath);
    void AbortOne(const TRunFile& file, const std::string& tablePath);
    std::string AbortedOutputName(const TRunFile& file);
    bool Abandoned(const TConvertOutcome& outcome) const;
    void WriteLog(std::function<void(TSessionLog& log)> write);
    [[noreturn]] void GiveUpLog();
    TJobWork EntryWork(const std::shared_ptr<TEntryStages>& entry, const TRunFile& file,
                       const std::string& tablePath);
    void TellUnlogged(const TRunFile& file, const std::optional<TConvertOutcome>& ended,
                      const std::string& outputName);

    IBatchHost& m_Host;
    TConverter* m_Converter = nullptr;
    TSessionLog& m_Log;
    std::string m_TablesDir;
    bool m_KeepRunning = false;
    // The user abandoned the file under way.
    bool m_AbandonAsked = false;
    // The user abandoned the run, at any point of it.
    bool m_RunAbandoned = false;
    // A name lookup was given up: the disk hangs.
    bool m_NamesHang = false;
    // A write of the log was given up in the last run: it holds the log
    // while the converter's threads have not ended.
    bool m_LogGivenUp = false;
    bool m_Running = false;
    std::string m_CurrentFile;
    TBatchSummary m_Summary;
    TAbandonedWork m_AbandonedWork;
};

/// The reason that a write of the log given up after an abandon raises.
inline constexpr char kLogGivenUpText[] = "its disk did not answer, and the run was abandoned";
