// A window stand-in for the batch run: holds the list and the controls'
// states, records every call in order, and can click Stop while events run.
#pragma once

#include "batch/BatchHost.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TRecordingBatchHost : public IBatchHost {
public:
    std::vector<std::string> files;
    std::string chosenTable;

    // The window's state as the run leaves it. Before a first run: both
    // lists and the list buttons usable, Convert enabled by a table choice,
    // Stop disabled, status lines hidden, nothing selected.
    int selected = -1;
    std::string status1 = "before 1";
    std::string status2 = "before 2";
    bool statusVisible = false;
    bool tablesEnabled = true;
    bool filesEnabled = true;
    bool convertEnabled = true;
    bool stopEnabled = false;
    bool listButtonsEnabled = true;
    bool exitFocused = false;

    /// Every call but the progress pair, in order, e.g. "Select 1".
    std::vector<std::string> calls;
    /// The counts of ShowProgress, in order.
    std::vector<std::int64_t> progressCounts;
    mutable int fileCountCalls = 0;
    /// Run at every ProcessPendingEvents, like a handler the event loop runs.
    std::function<void()> onEvents;
    /// Run at every ProcessEventsBetweenFiles, counted in betweenFiles.
    std::function<void()> onBetweenFiles;
    int betweenFiles = 0;
    /// The pairs of ShowBatchProgress, in order.
    std::vector<std::pair<std::int64_t, std::int64_t>> batchProgress;
    /// The summary shown at the end, if one was.
    std::optional<TBatchSummary> summary;

    int FileCount() const override;
    std::string FileAt(int position) const override;
    void SelectFile(int position) override;
    void SetStatus1(const std::string& text) override;
    std::string Status1() const override { return status1; }
    void SetStatus2(const std::string& text) override;
    void ShowStatusLines() override;
    std::string ChosenTable() const override { return chosenTable; }
    void SetTablesEnabled(bool enabled) override;
    void SetFilesEnabled(bool enabled) override;
    void SetConvertEnabled(bool enabled) override;
    void SetStopEnabled(bool enabled) override;
    void SetListButtonsEnabled(bool enabled) override;
    void FocusExit() override;
    void FocusStop() override;
    void ProcessEventsBetweenFiles() override;
    void ShowBatchProgress(std::int64_t done, std::int64_t total) override;
    void ShowSummary(const TBatchSummary& shown) override { summary = shown; }
    void ShowProgress(std::int64_t count, std::int64_t total) override;
    void ProcessPendingEvents() override;

private:
    void SetEnabled(bool& state, const char* name, bool enabled);
};
