// The batch run: converts every file of the list with the chosen table and
// logs each, honouring a stop between files.
#include "batch/BatchRun.h"

#include "batch/OutputName.h"
#include "batch/ResultText.h"
#include "engine/Converter.h"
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

// The size of each file of the run as it stands at the start, 0 for one that
// cannot be read: the whole run's progress is measured against their sum.
std::vector<std::int64_t> FileSizes(const IBatchHost& host, int count) {
    std::vector<std::int64_t> sizes;
    sizes.reserve(static_cast<std::size_t>(count));
    for (int position = 0; position < count; ++position) {
        std::error_code error;
        std::uintmax_t size = std::filesystem::file_size(host.FileAt(position), error);
        sizes.push_back(error ? 0 : static_cast<std::int64_t>(size));
    }
    return sizes;
}

} // namespace

TBatchRun::TBatchRun(IBatchHost& host, TSessionLog& log, std::string tablesDir)
    : m_Host(host), m_Log(log), m_TablesDir(std::move(tablesDir)) {}

void TBatchRun::Run() {
    TRunningGuard running(m_Running);
    // The run's file work happens on the converter's threads, which live as
    // long as the run (bench/SmallFilesBench).
    TConverter converter;
    m_Converter = &converter;
    struct TConverterGuard {
        TConverter*& converter;
        ~TConverterGuard() { converter = nullptr; }
    } converterGuard{m_Converter};

    m_Host.SetTablesEnabled(false);
    m_Host.SetFilesEnabled(false);
    m_Host.SetConvertEnabled(false);
    m_Host.SetStopEnabled(true);
    // The run reads each entry by its position, so the list must not change
    // under it.
    m_Host.SetListButtonsEnabled(false);
    m_Host.FocusStop();
    m_KeepRunning = true;
    m_Summary = TBatchSummary{};
    m_Summary.LogFileName = m_Log.LogFileName();

    const int count = m_Host.FileCount();
    // The choice of table cannot change while the table list is disabled.
    const std::string tablePath = m_TablesDir + m_Host.ChosenTable();
    std::vector<std::int64_t> sizes;
    converter.Run([&] { sizes = FileSizes(m_Host, count); }, m_Host);
    std::int64_t total = 0;
    for (std::int64_t size : sizes)
        total += size;
    std::int64_t done = 0;
    for (int position = 0; position < count; ++position) {
        // No event is handled before the first file, so a run never aborts it.
        if (position > 0)
            m_Host.ProcessEventsBetweenFiles();
        m_Host.ShowBatchProgress(done, total);
        if (m_KeepRunning) {
            ConvertPosition(position, tablePath);
        } else {
            AbortPosition(position, tablePath);
        }
        done += sizes[static_cast<std::size_t>(position)];
    }
    m_Host.ShowBatchProgress(total, total);
    m_CurrentFile.clear();

    // Not reached when the session log failed: the controls stay as they are.
    m_KeepRunning = true;
    m_Host.SetTablesEnabled(true);
    m_Host.SetFilesEnabled(true);
    m_Host.SetListButtonsEnabled(true);
    m_Host.SetStopEnabled(false);
    m_Host.FocusExit();
    if (count > 1)
        m_Host.ShowSummary(m_Summary);
}

void TBatchRun::RequestStop() {
    m_KeepRunning = false;
}

void TBatchRun::AbandonFile() {
    if (m_Converter)
        m_Converter->Abandon();
}

void TBatchRun::ConvertPosition(int position, const std::string& tablePath) {
    const std::string inputName = m_Host.FileAt(position);
    m_CurrentFile = inputName;
    m_Host.SelectFile(position);
    m_Host.SetStatus1("Converting " + inputName);
    m_Host.SetStatus2("0 bytes processed");
    m_Host.ShowStatusLines();

    // The output is reserved before its name is logged, off this thread.
    const TConvertOutcome outcome = m_Converter->Convert(
        tablePath, inputName,
        [this](const std::string& input) { return ReserveOutputName(input, BeforeOutputCreated); },
        [&](const std::string& outputName) {
            m_Log.BeginConversionEntry(inputName, outputName, tablePath);
        },
        m_Host);
    m_Host.SetStatus2("");
    m_Host.SetStatus1(ResultText(outcome));
    ++(outcome.code == crDone ? m_Summary.done : m_Summary.failed);
    // The log keeps the fixed text of the code; the person reads the reason.
    m_Log.EndConversionEntry(ResultText(outcome.code));
}

void TBatchRun::AbortPosition(int position, const std::string& tablePath) {
    const std::string inputName = m_Host.FileAt(position);
    // The name this file would have been given now, so that its entry names
    // its own output rather than another file's; nothing is created.
    std::string outputName;
    m_Converter->Run([&] { outputName = OutputNameFor(inputName); }, m_Host);
    m_Log.LogAbortedEntry(inputName, outputName, tablePath);
    ++m_Summary.aborted;
}
