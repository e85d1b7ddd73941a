// A front end stand-in for the batch run that records what the run tells it.
#include "RecordingBatchHost.h"

// The digits follow the text plainly, so two files of 30 bytes together give "RunStarted 2 files
// 30 bytes". An expectation built with this function stays equal to the recorded text when the
// wording changes.
std::string RunStartedEvent(int files, std::int64_t totalSize) {
    return "RunStarted " + std::to_string(files) + " files " + std::to_string(totalSize) + " bytes";
}

std::string FileStartedEvent(int position, const std::string& input) {
    return "FileStarted " + std::to_string(position) + " " + input;
}

// The code appears as the number behind its enumerator, so reordering TConvertResult changes the
// texts.
std::string FileFinishedEvent(int position, TConvertResult code, const std::string& text) {
    return "FileFinished " + std::to_string(position) + " code " +
           std::to_string(static_cast<int>(code)) + " " + text;
}

std::string FileAbortedEvent(int position, const std::string& input, const std::string& output) {
    return "FileAborted " + std::to_string(position) + " " + input + " -> " + output;
}

std::string RunEndedEvent(int done, int failed, int aborted) {
    return "RunEnded " + std::to_string(done) + " done " + std::to_string(failed) + " failed " +
           std::to_string(aborted) + " aborted";
}

std::vector<std::string> TRecordingBatchHost::Files() const {
    ++filesCalls;
    return files;
}

// The count and the event are in place before the callback runs, so on the first call it sees
// betweenFiles at 1, and events it causes land after this one.
void TRecordingBatchHost::ListenForStop() {
    ++betweenFiles;
    events.emplace_back(kListenForStop);
    if (onBetweenFiles)
        onBetweenFiles();
}

void TRecordingBatchHost::WaitingForLog() {
    ++logWaits;
    if (onLogWait)
        onLogWait();
}

void TRecordingBatchHost::RunStarted(const std::vector<TRunFile>& started, std::int64_t total) {
    runFiles = started;
    totalSize = total;
    events.push_back(RunStartedEvent(static_cast<int>(started.size()), total));
}

void TRecordingBatchHost::FileStarted(const TRunFile& file) {
    currentInput = file.input;
    events.push_back(FileStartedEvent(file.position, file.input));
}

// The callback sees results without this file: at the second finished file it still finds one
// entry.
void TRecordingBatchHost::FileFinished(const TRunFile& file, const TFileResult& result) {
    if (onFileFinished)
        onFileFinished();
    results.push_back(result);
    events.push_back(FileFinishedEvent(file.position, result.code, result.text));
}

// Adds nothing to results, so after an abort an index in results need not match a file's position.
void TRecordingBatchHost::FileAborted(const TRunFile& file, const std::string& outputName) {
    events.push_back(FileAbortedEvent(file.position, file.input, outputName));
}

void TRecordingBatchHost::RunEnded(const TBatchSummary& ended) {
    summary = ended;
    events.push_back(RunEndedEvent(ended.done, ended.failed, ended.aborted));
}

void TRecordingBatchHost::ShowProgress(std::int64_t count, std::int64_t) {
    progressCounts.push_back(count);
}

void TRecordingBatchHost::ProcessPendingEvents() {
    if (onEvents)
        onEvents();
}

void TRecordingBatchHost::ShowProgressUpTo(std::int64_t& count, std::int64_t end,
                                           std::int64_t total) {
    // Tested before the base call, which gets count by reference and could change it. With count
    // 500, an end of 500 runs the callback and 501 does not.
    if (end == count && onWait)
        onWait();
    // The qualified name picks the inherited version; without it this override would call itself
    // endlessly.
    IConvertHost::ShowProgressUpTo(count, end, total);
}
