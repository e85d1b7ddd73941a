// The batch run's host on a terminal: the list of files from the command
// line, a progress line in place of the second status line, each file's
// result printed on its own line, and a stop signal as the click on Stop.
#pragma once

#include "batch/BatchHost.h"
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
    /// `results` and drawing progress on `progress`.
    TTerminalHost(std::vector<TInputFile> files, std::string chosenTable, std::FILE* results,
                  TProgressLine& progress);

    /// Called once when a stop signal is first seen: the run's RequestStop.
    std::function<void()> OnStop;

    /// True once a stop signal was seen during the run.
    bool Stopped() const { return m_Stopped; }
    /// The number of converted files whose result was not "Done".
    int Failures() const { return m_Failures; }
    /// Prints "aborted by user" for each file after the last one converted.
    void PrintAborted();
    /// After a run that an error ended: names on `out` each file whose
    /// result was not printed, as not converted.
    void PrintNotTried(std::FILE* out) const;
    /// The system's error number of the first result line that could not be
    /// written; 0 while every one was.
    int ResultsError() const { return m_ResultsError; }

    // IBatchHost
    void ShowProgress(std::int64_t count, std::int64_t total) override;
    void ProcessPendingEvents() override;
    void ShowProgressUpTo(std::int64_t& count, std::int64_t end, std::int64_t total) override;
    int FileCount() const override;
    std::string FileAt(int position) const override;
    void SelectFile(int position) override;
    void SetStatus1(const std::string& text) override;
    std::string Status1() const override;
    void SetStatus2(const std::string& text) override;
    void ShowStatusLines() override;
    std::string ChosenTable() const override;
    void SetTablesEnabled(bool) override {}
    void SetFilesEnabled(bool) override {}
    void SetConvertEnabled(bool) override {}
    void SetStopEnabled(bool) override {}
    void SetListButtonsEnabled(bool) override {}
    void FocusExit() override {}

private:
    void Poll();
    void PollStop();
    void PrintResult(int position, const std::string& text);

    std::vector<TInputFile> m_Files;
    std::string m_ChosenTable;
    std::FILE* m_Results;
    TProgressLine& m_Progress;
    std::string m_Status1;
    int m_Selected = -1;
    bool m_Converting = false;
    bool m_Stopped = false;
    int m_Failures = 0;
    int m_LastPrinted = -1;
    int m_ResultsError = 0;
    std::int64_t m_Count = 0;
    std::int64_t m_Total = 0;
    std::int64_t m_NextPoll = 0;
};
