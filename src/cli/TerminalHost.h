// The batch run's front end on a terminal: the list of files from the command
// line, a progress line while a file converts, each file's result printed on
// its own line, and a stop signal as the click on Stop.
#pragma once

#include "batch/BatchHost.h"
#include "batch/EventPacer.h"
#include "batch/ProgressReport.h"
#include "cli/CliStreams.h"
#include "cli/InputFiles.h"
#include "cli/ProgressLine.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class TTerminalHost : public IBatchHost {
public:
    /// A host over `files` with the table `chosenTable`, printing results on
    /// the output of `streams`, its messages on their error stream, and
    /// drawing progress on `progress`; with `jsonLines`, each result is a
    /// JSON line (see ResultLines.h).
    TTerminalHost(std::vector<TInputFile> files, std::string chosenTable,
                  const TCliStreams& streams, TProgressLine& progress, bool jsonLines = false);

    /// Called once when a stop signal is first seen: the run's RequestStop.
    std::function<void()> onStop;

    /// Called once when a second stop signal is seen: the run's
    /// AbandonFile.
    std::function<void()> onAbandon;

    /// True once a stop signal was seen during the run.
    bool Stopped() const { return m_Stopped; }
    /// The number of converted files whose result was not "Done", as the
    /// run's end summed them up.
    int Failures() const { return m_Failures; }
    /// After a run that an error ended: names on the error stream each file
    /// whose result was not printed, as not converted.
    void PrintNotTried() const;
    /// With JSON lines: prints the run's line (see RunJson) for `summary` of
    /// the session log `logFileName`; nothing otherwise.
    void PrintRunLine(const TBatchSummary& summary, const std::string& logFileName, bool complete);
    /// The system's error number of the first result line that could not be
    /// written; 0 while every one was.
    int ResultsError() const { return m_ResultsError; }

    // IBatchHost
    void ShowProgress(std::int64_t count, std::int64_t total) override;
    void ProcessPendingEvents() override;
    void ShowProgressUpTo(std::int64_t& count, std::int64_t end, std::int64_t total) override;
    std::vector<std::string> Files() const override;
    std::string ChosenTable() const override;
    std::string OutputFolder(const TRunFile& file) const override;
    void ListenForStop() override;
    void WaitingToStart() override;
    void WaitingForLog() override;
    void RunStarted(const std::vector<TRunFile>& files, std::int64_t totalSize) override;
    void FileStarted(const TRunFile& file) override;
    void FileFinished(const TRunFile& file, const TFileResult& result) override;
    void FileAborted(const TRunFile& file, const std::string& outputName) override;
    void RunEnded(const TBatchSummary& summary) override;

private:
    void Poll();
    void PollStop();
    void PrintResult(int position, const std::string& line);
    void PrintLine(const std::string& line);

    std::vector<TInputFile> m_Files;
    std::string m_ChosenTable;
    bool m_JsonLines;
    std::FILE* m_Results;
    std::FILE* m_Messages;
    TProgressLine& m_Progress;
    TEventPacer m_Pacer;
    TProgressReport m_Report;
    bool m_PollDue = false;
    bool m_Converting = false;
    bool m_Stopped = false;
    bool m_Abandoned = false;
    int m_Failures = 0;
    int m_LastPrinted = -1;
    int m_ResultsError = 0;
};
