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
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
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

// The host's waits while a file operation of the run's own (measuring the
// files, writing the log, naming an aborted file) waits on a slow disk: no
// progress, only the chance to hear a stop. Once the run is abandoned, the
// operation is given up after the converter's grace.
class TWaitHost : public IConvertHost {
public:
    TWaitHost(std::function<void()> wait, const bool& runAbandoned, TConverter& converter)
        : m_Wait(std::move(wait)), m_RunAbandoned(runAbandoned), m_Converter(converter) {}
    void ShowProgress(std::int64_t, std::int64_t) override {}
    void ProcessPendingEvents() override {}
    void ShowProgressUpTo(std::int64_t& count, std::int64_t end, std::int64_t) override {
        count = end;
        m_Wait();
        if (m_RunAbandoned)
            m_Converter.Abandon();
    }

private:
    std::function<void()> m_Wait;
    const bool& m_RunAbandoned;
    TConverter& m_Converter;
};

// Lets the test seam `gate` hold the write of `log` about to be made.
void BeforeWrite(const std::function<void(const std::string&)>& gate, const TSessionLog& log) {
    if (gate)
        gate(log.LogFileName());
}

// The result of a conversion that ended on its own, with its output's name.
TFileResult EndedResult(const TConvertOutcome& outcome, std::string outputName) {
    TFileResult result;
    result.code = outcome.code;
    result.outputName = std::move(outputName);
    result.outputBytes = outcome.outputBytes;
    result.bytesChanged = outcome.bytesChanged;
    result.text = ResultText(outcome.code);
    result.reason = ResultText(outcome);
    result.faultFile = outcome.file;
    result.faultReason = outcome.reason;
    return result;
}

// The sizes measured off the caller's thread; the measuring may outlive a
// run that stopped waiting for it.
struct TMeasured {
    std::mutex mutex;
    bool finished = false;
    std::vector<TRunFile> files;
    std::vector<std::string> leftovers;
};

} // namespace

// How far the conversion's own thread got with the file's entry, which it
// writes when the output is named and when the conversion ends. The
// conversion may outlive the run's wait for it on a disk that hangs, so the
// two share this; once the run writes the entry itself, the conversion
// writes nothing more.
class TEntryStages {
public:
    enum class TStage { NotBegun, Beginning, Begun, Ending, Ended, TakenByRun };

    // Moves from `from` to `to`; false when the stage was another.
    bool Move(TStage from, TStage to) {
        std::lock_guard lock(m_Mutex);
        if (m_Stage != from)
            return false;
        m_Stage = to;
        return true;
    }
    TStage Stage() {
        std::lock_guard lock(m_Mutex);
        return m_Stage;
    }
    // The outcome that the conversion's thread is writing, or wrote, to the
    // entry's end.
    void SetEnded(const TConvertOutcome& outcome) {
        std::lock_guard lock(m_Mutex);
        m_Ended = outcome;
    }
    std::optional<TConvertOutcome> Ended() {
        std::lock_guard lock(m_Mutex);
        return m_Ended;
    }

private:
    std::mutex m_Mutex;
    TStage m_Stage = TStage::NotBegun;
    std::optional<TConvertOutcome> m_Ended;
};

TBatchRun::TBatchRun(IBatchHost& host, TSessionLog& log, std::string tablesDir)
    : m_Host(host), m_Log(log), m_TablesDir(std::move(tablesDir)) {}

TBatchRun::~TBatchRun() {
    AwaitAbandonedWork();
}

void TBatchRun::Run() {
    TRunningGuard running(m_Running);
    // The run's file work happens on the converter's threads, which live as
    // long as the run (bench/SmallFilesBench); so do the log's writes.
    TConverter converter;
    m_Converter = &converter;
    struct TConverterGuard {
        TBatchRun& run;
        ~TConverterGuard() {
            run.m_AbandonedWork = run.m_Converter->AbandonedWork();
            run.m_Converter = nullptr;
        }
    } converterGuard{*this};

    // The files and the table are taken once: the list cannot change and no
    // other table can be chosen while the run is under way.
    m_KeepRunning = true;
    m_AbandonAsked = false;
    m_RunAbandoned = false;
    m_NamesHang = false;
    m_LogGivenUp = false;
    std::vector<std::string> leftovers;
    const std::vector<TRunFile> files = MeasureFiles(converter, leftovers);
    if (!leftovers.empty())
        WriteLog([leftovers](TSessionLog& log) { log.LogRemovedLeftovers(leftovers); });
    // Abandoned while the files were measured on a slow disk: no file is
    // converted.
    const bool startAbandoned = m_AbandonAsked;
    const std::string tablePath = m_TablesDir + m_Host.ChosenTable();
    std::int64_t totalSize = 0;
    for (const TRunFile& file : files)
        totalSize += file.size;
    m_Summary = TBatchSummary{};
    m_Summary.logFileName = m_Log.LogFileName();
    m_Host.RunStarted(files, totalSize);

    for (const TRunFile& file : files) {
        // A run converts its first file also after a stop heard while its
        // files were measured, as after a stop during that file; only an
        // abandon then aborts it.
        if (file.position > 0)
            m_Host.ListenForStop();
        if (m_KeepRunning || (file.position == 0 && !startAbandoned)) {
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

std::vector<TRunFile> TBatchRun::MeasureFiles(TConverter& converter,
                                              std::vector<std::string>& leftovers) {
    // The whole run's progress is measured against the sum of the sizes as
    // they stand at its start (0 for a file that cannot be read). The front
    // end hears of the run only when they are known, unless a slow disk
    // keeps them waiting: it then hears the waits, and an abandon meanwhile
    // leaves the sizes not measured yet at 0.
    const std::vector<std::string> names = m_Host.Files();
    auto measured = std::make_shared<TMeasured>();
    TWaitHost host([this] { m_Host.WaitingToStart(); }, m_RunAbandoned, converter);
    converter.Run(
        [measured, names, gate = beforeFileMeasured] {
            std::vector<TRunFile> files;
            files.reserve(names.size());
            for (const std::string& name : names) {
                if (gate)
                    gate(name);
                files.push_back({static_cast<int>(files.size()), name, RegularFileSize(name)});
            }
            std::vector<std::string> removed = RemoveLeftoverParts(names);
            std::lock_guard lock(measured->mutex);
            measured->files = std::move(files);
            measured->leftovers = std::move(removed);
            measured->finished = true;
        },
        host);
    std::lock_guard lock(measured->mutex);
    if (measured->finished) {
        leftovers = std::move(measured->leftovers);
        return std::move(measured->files);
    }
    std::vector<TRunFile> files;
    for (const std::string& name : names)
        files.push_back({static_cast<int>(files.size()), name, 0});
    return files;
}

void TBatchRun::RequestStop() {
    m_KeepRunning = false;
}

void TBatchRun::AbandonFile() {
    m_KeepRunning = false;
    m_AbandonAsked = true;
    m_RunAbandoned = true;
    if (m_Converter)
        m_Converter->Abandon();
}

void TBatchRun::WriteLog(std::function<void(TSessionLog& log)> write) {
    // Off the caller's thread, so that a log on a disk that hangs keeps the
    // host called; the write holds the log and what it writes, and a given
    // up one ends on its own (the run's end waits for it).
    TWaitHost host([this] { m_Host.WaitingForLog(); }, m_RunAbandoned, *m_Converter);
    const bool ended = m_Converter->Run(
        [log = &m_Log, gate = beforeLogWritten, write = std::move(write)] {
            BeforeWrite(gate, *log);
            write(*log);
        },
        host);
    if (!ended)
        GiveUpLog();
}

void TBatchRun::GiveUpLog() {
    m_LogGivenUp = true;
    throw std::runtime_error(kLogGivenUpText);
}

void TBatchRun::ConvertOne(const TRunFile& file, const std::string& tablePath) {
    m_CurrentFile = file.input;
    m_AbandonAsked = false;
    m_Host.FileStarted(file);
    TFileResult result;
    // The output is reserved and its entry written by the conversion's own
    // thread (EntryWork).
    using TStage = TEntryStages::TStage;
    const std::string outputFolder = m_Host.OutputFolder(file);
    auto entry = std::make_shared<TEntryStages>();
    const TJobWork entryWork = EntryWork(entry, file, tablePath);
    TConvertOutcome outcome;
    try {
        outcome = m_Converter->Convert(
            tablePath, file.input,
            [outputFolder, gate = beforeOutputCreated](const std::string& input) {
                return ReserveOutputName(input, outputFolder, gate);
            },
            entryWork, [&](const std::string& outputName) { result.outputName = outputName; },
            m_Host);
    } catch (...) {
        TellUnlogged(file, entry->Ended(), result.outputName);
        throw;
    }
    const bool abandoned = Abandoned(outcome);
    // A write of the entry that still waits holds the log.
    const TStage stage = entry->Stage();
    if (stage == TStage::Beginning || stage == TStage::Ending) {
        TellUnlogged(file, entry->Ended(), result.outputName);
        GiveUpLog();
    }
    const bool runBegins = entry->Move(TStage::NotBegun, TStage::TakenByRun);
    const bool runEnds = runBegins || entry->Move(TStage::Begun, TStage::TakenByRun);
    if (abandoned) {
        // A file abandoned while its output was being reserved has no entry
        // yet; it gets one, naming the output if the converter had named it.
        if (runBegins) {
            result.outputName = outcome.file;
            WriteLog(
                [input = file.input, outputName = result.outputName, tablePath](TSessionLog& log) {
                    log.BeginConversionEntry(input, outputName, tablePath);
                });
        }
        result.code = outcome.code;
        result.outputBytes = outcome.outputBytes;
        result.bytesChanged = outcome.bytesChanged;
        result.abandoned = true;
        result.text = kAbandonedText;
        result.reason =
            AbandonedText(result.outputName, outcome.abandoned == TAbandoned::OutputRemoved);
        ++m_Summary.abandoned;
    } else {
        result = EndedResult(outcome, result.outputName);
        ++(result.code == crDone ? m_Summary.done : m_Summary.failed);
    }
    // The log keeps the fixed text of the result; the person reads the
    // reason, once the log holds the result.
    if (runEnds) {
        try {
            WriteLog([text = result.text](TSessionLog& log) { log.EndConversionEntry(text); });
        } catch (...) {
            // The result stands in the output all the same.
            m_Host.FileFinished(file, result);
            throw;
        }
    }
    m_Host.FileFinished(file, result);
}

TJobWork TBatchRun::EntryWork(const std::shared_ptr<TEntryStages>& entry, const TRunFile& file,
                              const std::string& tablePath) {
    // The conversion's own thread writes the entry, as it is already at
    // hand: a hand-over to another thread for each write cost a small file
    // 1.5 times the processor time, where these writes cost a 4 KiB file
    // 8 to 10 us (a tenth) more than on the caller's thread, which a disk
    // that hangs would freeze (bench/SmallFilesBench). The work may outlive
    // the run's wait on such a disk: it holds what it uses.
    using TStage = TEntryStages::TStage;
    TJobWork work;
    work.whenNamed = [entry, log = &m_Log, gate = beforeLogWritten, input = file.input,
                      tablePath](const std::string& outputName) {
        if (!entry->Move(TStage::NotBegun, TStage::Beginning))
            return;
        BeforeWrite(gate, *log);
        log->BeginConversionEntry(input, outputName, tablePath);
        entry->Move(TStage::Beginning, TStage::Begun);
    };
    work.whenEnded = [entry, log = &m_Log,
                      gate = beforeLogWritten](const TConvertOutcome& outcome) {
        entry->SetEnded(outcome);
        if (!entry->Move(TStage::Begun, TStage::Ending))
            return;
        BeforeWrite(gate, *log);
        log->EndConversionEntry(ResultText(outcome.code));
        entry->Move(TStage::Ending, TStage::Ended);
    };
    return work;
}

void TBatchRun::TellUnlogged(const TRunFile& file, const std::optional<TConvertOutcome>& ended,
                             const std::string& outputName) {
    // The log failed at the end of the entry of a file whose conversion had
    // ended: its output holds what the result says, so the result is told
    // all the same before the failure ends the run.
    if (!ended)
        return;
    const TFileResult result = EndedResult(*ended, outputName);
    ++(result.code == crDone ? m_Summary.done : m_Summary.failed);
    m_Host.FileFinished(file, result);
}

bool TBatchRun::Abandoned(const TConvertOutcome& outcome) const {
    // A conversion that ended before the converter heard of the abandon
    // keeps its own result.
    return m_AbandonAsked && outcome.abandoned != TAbandoned::No;
}

void TBatchRun::AbortOne(const TRunFile& file, const std::string& tablePath) {
    const std::string outputName = AbortedOutputName(file);
    WriteLog([input = file.input, outputName, tablePath](TSessionLog& log) {
        log.LogAbortedEntry(input, outputName, tablePath);
    });
    ++m_Summary.aborted;
    m_Host.FileAborted(file, outputName);
}

std::string TBatchRun::AbortedOutputName(const TRunFile& file) {
    // The name this file would have been given now, so that its entry names
    // its own output rather than another file's; nothing is created. A disk
    // that hangs is not asked again once it held an abandoned file or a
    // lookup: the entry then names the first name the file could be given.
    const std::string outputFolder = m_Host.OutputFolder(file);
    if (m_NamesHang || (m_RunAbandoned && m_Converter->AbandonedWork().Pending()))
        return FirstOutputName(file.input, outputFolder);
    auto name = std::make_shared<std::string>();
    TWaitHost host(
        [this] {
            std::int64_t count = 0;
            m_Host.ShowProgressUpTo(count, 0, 0);
        },
        m_RunAbandoned, *m_Converter);
    if (m_Converter->Run([name, input = file.input,
                          outputFolder] { *name = OutputNameFor(input, outputFolder, {}); },
                         host))
        return *name;
    m_NamesHang = true;
    return FirstOutputName(file.input, outputFolder);
}
