// A window stand-in for the batch run that records what the run does.
#include "RecordingBatchHost.h"

#include <stdexcept>

int TRecordingBatchHost::FileCount() const {
    ++fileCountCalls;
    return static_cast<int>(files.size());
}

std::string TRecordingBatchHost::FileAt(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= files.size()) {
        throw std::out_of_range("list index out of bounds");
    }
    return files[static_cast<std::size_t>(position)];
}

void TRecordingBatchHost::SelectFile(int position) {
    selected = position;
    calls.push_back("Select " + std::to_string(position));
}

void TRecordingBatchHost::SetStatus1(const std::string& text) {
    status1 = text;
    calls.push_back("Status1 " + text);
}

void TRecordingBatchHost::SetStatus2(const std::string& text) {
    status2 = text;
    calls.push_back("Status2 " + text);
}

void TRecordingBatchHost::ShowStatusLines() {
    statusVisible = true;
    calls.push_back("ShowStatus");
}

void TRecordingBatchHost::SetEnabled(bool& state, const char* name, bool enabled) {
    state = enabled;
    calls.push_back(std::string(enabled ? "Enable " : "Disable ") + name);
}

void TRecordingBatchHost::SetTablesEnabled(bool enabled) {
    SetEnabled(tablesEnabled, "LBTables", enabled);
}

void TRecordingBatchHost::SetFilesEnabled(bool enabled) {
    SetEnabled(filesEnabled, "LBFiles", enabled);
}

void TRecordingBatchHost::SetConvertEnabled(bool enabled) {
    SetEnabled(convertEnabled, "btnConvert", enabled);
}

void TRecordingBatchHost::SetStopEnabled(bool enabled) {
    SetEnabled(stopEnabled, "btnStop", enabled);
}

void TRecordingBatchHost::SetListButtonsEnabled(bool enabled) {
    SetEnabled(listButtonsEnabled, "list buttons", enabled);
}

void TRecordingBatchHost::FocusExit() {
    exitFocused = true;
    calls.push_back("FocusExit");
}

void TRecordingBatchHost::ShowProgress(std::int64_t count, std::int64_t total) {
    progressCounts.push_back(count);
    status2 = ProgressText(count, total);
}

void TRecordingBatchHost::ProcessPendingEvents() {
    if (onEvents) {
        onEvents();
    }
}

void TRecordingBatchHost::FocusStop() {
    calls.push_back("FocusStop");
}

void TRecordingBatchHost::ProcessEventsBetweenFiles() {
    ++betweenFiles;
    if (onBetweenFiles) {
        onBetweenFiles();
    }
}

void TRecordingBatchHost::ShowBatchProgress(std::int64_t done, std::int64_t total) {
    batchProgress.emplace_back(done, total);
}
