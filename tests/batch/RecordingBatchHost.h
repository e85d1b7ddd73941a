// A front end stand-in for the batch run: holds the files and the table,
// records every run event in order, and can ask for a stop while events run.
#pragma once

#include "batch/BatchHost.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TRecordingBatchHost : public IBatchHost {
public:
    std::vector<std::string> files;
    std::string chosenTable;

    /// Every event and every ListenForStop, in order, e.g.
    /// "FileFinished 1 code 0 Done"; the progress calls are kept apart.
    std::vector<std::string> events;
    /// The counts of ShowProgress, in order.
    std::vector<std::int64_t> progressCounts;
    mutable int filesCalls = 0;
    /// Run at every ProcessPendingEvents, like a handler the event loop runs.
    std::function<void()> onEvents;
    /// Run when the conversion calls the host without a new byte, while a
    /// file operation keeps it waiting.
    std::function<void()> onWait;
    /// Run at every FileFinished, before it is recorded.
    std::function<void()> onFileFinished;
    /// Run at every ListenForStop, counted in betweenFiles.
    std::function<void()> onBetweenFiles;
    int betweenFiles = 0;
    /// Run at every WaitingForLog, counted in logWaits but not recorded: a
    /// write of the log waits only on a slow disk.
    std::function<void()> onLogWait;
    int logWaits = 0;
    /// What RunStarted told.
    std::vector<TRunFile> runFiles;
    std::int64_t totalSize = -1;
    /// The input of the last FileStarted; empty before the first.
    std::string currentInput;
    /// The results of FileFinished, in order.
    std::vector<TFileResult> results;
    /// The summary of RunEnded, if it came.
    std::optional<TBatchSummary> summary;

    std::vector<std::string> Files() const override;
    std::string ChosenTable() const override { return chosenTable; }
    void ListenForStop() override;
    void WaitingForLog() override;
    void RunStarted(const std::vector<TRunFile>& started, std::int64_t total) override;
    void FileStarted(const TRunFile& file) override;
    void FileFinished(const TRunFile& file, const TFileResult& result) override;
    void FileAborted(const TRunFile& file, const std::string& outputName) override;
    void RunEnded(const TBatchSummary& ended) override;
    void ShowProgress(std::int64_t count, std::int64_t total) override;
    void ProcessPendingEvents() override;
    void ShowProgressUpTo(std::int64_t& count, std::int64_t end, std::int64_t total) override;
};

/// The events' texts, as the recorder writes them.
std::string RunStartedEvent(int files, std::int64_t totalSize);
std::string FileStartedEvent(int position, const std::string& input);
std::string FileFinishedEvent(int position, TConvertResult code, const std::string& text);
std::string FileAbortedEvent(int position, const std::string& input, const std::string& output);
std::string RunEndedEvent(int done, int failed, int aborted);
inline constexpr char kListenForStop[] = "ListenForStop";
