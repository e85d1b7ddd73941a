// The batch run: converts every file of the list with the chosen table and
// logs each, honouring a stop between files.
#include "batch/BatchRun.h"

#include "batch/LeftoverParts.h"
#include "batch/OutputName.h"
#include "batch/ResultText.h"
#include "engine/Converter.h"
#include "runtime/FileSystem.h"
#include "session/SessionLog.h"

#include <cstdint>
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
        files.push_back({static_cast<int>(files.size()), name, RegularFileSize(name)});
    }
    return files;
}

// A host that shows nothing and handles no events.
class TSilentHost : public IConvertHost {
public:
    void ShowProgress(std::int64_t, std::int64_t) override {}
    void ProcessPendingEvents() override {}
    void ShowProgressUpTo(std::int64_t& count, std::int64_t end, std::int64_t) override {
        count = end;
    }
};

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

    // The files and the table are taken once: the list cannot change and no
    // other table can be chosen while the run is under way.
    // The sizes are measured before the front end hears of the run, so it
    // handles no events meanwhile: its controls are still those of no run.
    std::vector<TRunFile> files;
    std::vector<std::string> leftovers;
    const std::vector<std::string> names = m_Host.Files();
    TSilentHost silent;
    converter.Run(
        [&] {
            files = RunFiles(names);
            leftovers = RemoveLeftoverParts(names);
        },
        silent);
    m_Log.LogRemovedLeftovers(leftovers);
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

void TBatchRun::AbandonFile() {
    m_KeepRunning = false;
    m_AbandonAsked = true;
    if (m_Converter)
        m_Converter->Abandon();
}

void TBatchRun::ConvertOne(const TRunFile& file, const std::string& tablePath) {
    m_CurrentFile = file.input;
    m_AbandonAsked = false;
    m_Host.FileStarted(file);
    TFileResult result;
    bool entryBegun = false;
    // The output is reserved before its name is logged, off this thread.
    const std::string outputFolder = m_Host.OutputFolder(file);
    const TConvertOutcome outcome = m_Converter->Convert(
        tablePath, file.input,
        [&](const std::string& input) {
            return ReserveOutputName(input, outputFolder, BeforeOutputCreated);
        },
        [&](const std::string& outputName) {
            result.outputName = outputName;
            m_Log.BeginConversionEntry(file.input, outputName, tablePath);
            entryBegun = true;
        },
        m_Host);
    result.code = outcome.code;
    result.outputBytes = outcome.outputBytes;
    result.bytesChanged = outcome.bytesChanged;
    if (Abandoned(outcome)) {
        // A file abandoned while its output was being reserved has no entry
        // yet; it gets one, naming the output if the converter had named it.
        if (!entryBegun) {
            result.outputName = outcome.file;
            m_Log.BeginConversionEntry(file.input, result.outputName, tablePath);
        }
        result.abandoned = true;
        result.text = kAbandonedText;
        result.reason = AbandonedText(result.outputName, outcome.reason == kAbandonedReason);
        ++m_Summary.abandoned;
    } else {
        result.text = ResultText(outcome.code);
        result.reason = ResultText(outcome);
        ++(result.code == crDone ? m_Summary.done : m_Summary.failed);
    }
    // The log keeps the fixed text of the result; the person reads the
    // reason, once the log holds the result.
    m_Log.EndConversionEntry(result.text);
    m_Host.FileFinished(file, result);
}

bool TBatchRun::Abandoned(const TConvertOutcome& outcome) const {
    // A conversion that ended before the converter heard of the abandon
    // keeps its own result; the converter tells an abandoned one by this
    // code and reason.
    return m_AbandonAsked && outcome.code == crSeriousError &&
           (outcome.reason == kAbandonedReason || outcome.reason == kAbandonedPendingReason);
}

void TBatchRun::AbortOne(const TRunFile& file, const std::string& tablePath) {
    // The name this file would have been given now, so that its entry names
    // its own output rather than another file's; nothing is created.
    std::string outputName;
    const std::string outputFolder = m_Host.OutputFolder(file);
    m_Converter->Run([&] { outputName = OutputNameFor(file.input, outputFolder, {}); }, m_Host);
    m_Log.LogAbortedEntry(file.input, outputName, tablePath);
    ++m_Summary.aborted;
    m_Host.FileAborted(file, outputName);
}
