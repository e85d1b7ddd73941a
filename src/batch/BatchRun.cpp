// The batch run: converts every file of the list with the chosen table and
// logs each, honouring a stop between files.
#include "batch/BatchRun.h"

#include "batch/OutputName.h"
#include "batch/ResultText.h"
#include "engine/ConvertFile.h"
#include "session/SessionLog.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// Clears the running flag however the run is left, so that a window closing
// after a failed run does not wait for it.
class TRunningGuard {
public:
    explicit TRunningGuard(bool& running) : m_Running(running) { m_Running = true; }
    ~TRunningGuard() { m_Running = false; }
    TRunningGuard(const TRunningGuard&) = delete;
    TRunningGuard& operator=(const TRunningGuard&) = delete;

private:
    bool& m_Running;
};

// The files of the run as they stand at its start, each with its size (0 for
// one that cannot be read): the whole run's progress is measured against
// their sum.
std::vector<TRunFile> RunFiles(const std::vector<std::string>& names) {
    std::vector<TRunFile> files;
    files.reserve(names.size());
    for (const std::string& name : names) {
        std::error_code error;
        std::uintmax_t size = std::filesystem::file_size(name, error);
        files.push_back(
            {static_cast<int>(files.size()), name, error ? 0 : static_cast<std::int64_t>(size)});
    }
    return files;
}

} // namespace

TBatchRun::TBatchRun(IBatchHost& host, TSessionLog& log, std::string tablesDir)
    : m_Host(host), m_Log(log), m_TablesDir(std::move(tablesDir)) {}

void TBatchRun::Run() {
    TRunningGuard running(m_Running);

    // The files and the table are taken once: the list cannot change and no
    // other table can be chosen while the run is under way.
    const std::vector<TRunFile> files = RunFiles(m_Host.Files());
    const std::string tablePath = m_TablesDir + m_Host.ChosenTable();
    std::int64_t totalSize = 0;
    for (const TRunFile& file : files)
        totalSize += file.size;
    m_KeepRunning = true;
    m_Summary = TBatchSummary{};
    m_Summary.LogFileName = m_Log.LogFileName();
    m_Host.RunStarted(files, totalSize);

    for (const TRunFile& file : files) {
        // No event is handled before the first file, so a run never aborts it.
        if (file.position > 0)
            m_Host.ListenForStop();
        if (m_KeepRunning) {
            ConvertOne(file, tablePath);
        } else {
            AbortOne(file, tablePath);
        }
    }
    m_CurrentFile.clear();

    // Not reached when the session log failed: the front end keeps the state
    // of a run under way.
    m_KeepRunning = true;
    m_Host.RunEnded(m_Summary);
}

void TBatchRun::RequestStop() {
    m_KeepRunning = false;
}

void TBatchRun::ConvertOne(const TRunFile& file, const std::string& tablePath) {
    m_CurrentFile = file.input;
    const std::string outputName = OutputNameFor(file.input);
    m_Host.FileStarted(file, outputName);
    m_Log.BeginConversionEntry(file.input, outputName, tablePath);
    TFileResult result;
    result.code = ConvertFile(tablePath, file.input, outputName, m_Host);
    result.text = ResultText(result.code);
    ++(result.code == crDone ? m_Summary.done : m_Summary.failed);
    m_Host.FileFinished(file, result);
    m_Log.EndConversionEntry(result.text);
}

void TBatchRun::AbortOne(const TRunFile& file, const std::string& tablePath) {
    // The name this file would have been given now, so that its entry names
    // its own output rather than another file's; nothing is created.
    const std::string outputName = OutputNameFor(file.input);
    m_Log.LogAbortedEntry(file.input, outputName, tablePath);
    ++m_Summary.aborted;
    m_Host.FileAborted(file, outputName);
}
