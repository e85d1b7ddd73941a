// The conversion of a run's files off the caller's thread.
#include "engine/Converter.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace {

// The longest the caller waits without calling the host: the window handles
// its events every 10 ms, and keeps doing so while a file operation hangs.
constexpr std::chrono::milliseconds kLongestWait{10};

// The caller's decision when the copy reaches the input's end, the same
// whether the copy runs on its own thread or the caller's: it looks for more
// only when the host was told of bytes since the last end, as a host may
// make the input grow while it is told of them.
class TEndOfInput {
public:
    /// The verdict at an end reached once the host was told of `told` bytes.
    TVerdict Verdict(std::int64_t told) {
        const TVerdict verdict = told > m_ToldAtLastEnd ? TVerdict::Continue : TVerdict::Finish;
        m_ToldAtLastEnd = told;
        return verdict;
    }

private:
    std::int64_t m_ToldAtLastEnd = 0;
};

// How many of the host's waits an abandoned conversion is given to remove
// its output before the caller goes on without it: long enough for a copy
// between two blocks to see the abandon, short enough for a person.
constexpr int kRemovalWaits = 50;

// How long a thread that waits for the other's answer watches for it before
// it sleeps. A small file is a few quick hand-overs between the caller and
// the converting thread; on an otherwise idle machine each sleep costs
// waking a sleeping processor, as much as a good part of the file's work
// (bench/SmallFilesBench).
constexpr std::chrono::microseconds kWatchBeforeSleep{200};

// Waits for `ready` under `lock`: first by watching `signals`, which the
// other thread counts up with each event it tells, with the lock free; then
// on `condition`, for at most `longest` when it is set. False when that
// time passed with `ready` still false.
template <class TReady>
bool WatchThenWait(std::unique_lock<std::mutex>& lock, std::condition_variable& condition,
                   const std::atomic<std::uint64_t>& signals,
                   std::optional<std::chrono::milliseconds> longest, TReady ready) {
    if (!ready()) {
        const std::uint64_t seen = signals.load(std::memory_order_acquire);
        lock.unlock();
        const auto watchEnd = std::chrono::steady_clock::now() + kWatchBeforeSleep;
        while (signals.load(std::memory_order_acquire) == seen &&
               std::chrono::steady_clock::now() < watchEnd)
            std::this_thread::yield();
        lock.lock();
    }
    if (!longest) {
        condition.wait(lock, ready);
        return true;
    }
    return condition.wait_for(lock, *longest, ready);
}

} // namespace

// What the caller's thread and the converting thread share, under its mutex.
// The converting thread holds it too, so that an abandoned thread that
// outlives its converter still has it.
struct TAbandonedWork::TCore {
    std::mutex mutex;
    std::condition_variable toWorker;
    std::condition_variable toCaller;
    // Counted up with each notice to the other thread, so that a thread
    // about to sleep can first watch for one without the lock.
    std::atomic<std::uint64_t> toWorkerSignals{0};
    std::atomic<std::uint64_t> toCallerSignals{0};

    void TellWorker() {
        toWorkerSignals.fetch_add(1, std::memory_order_release);
        toWorker.notify_one();
    }
    void TellCaller() {
        toCallerSignals.fetch_add(1, std::memory_order_release);
        toCaller.notify_one();
    }
    std::unique_ptr<TConvertContext> context;
    // The job handed over, or the end of the thread.
    bool hasJob = false;
    bool quit = false;
    TConvertJob job;
    std::function<void()> work;
    // What the job told.
    bool named = false;
    std::string outputName;
    bool measured = false;
    std::int64_t total = 0;
    std::int64_t written = 0;
    bool atEnd = false;
    std::optional<TVerdict> verdict;
    // What the caller asked: less than all kept stops the copy.
    TOutputKeep keep;
    // The job's end.
    bool done = true;
    TConvertOutcome outcome;
    std::exception_ptr error;

    void Reset() {
        named = false;
        outputName.clear();
        measured = false;
        total = 0;
        written = 0;
        atEnd = false;
        verdict.reset();
        keep = TOutputKeep::All();
        done = false;
        outcome = TConvertOutcome{};
        error = nullptr;
    }
};

// The job's events on the converting thread: published to the caller.
class TConverter::TThreadEvents : public IJobEvents {
public:
    explicit TThreadEvents(TCore& core) : m_Core(core) {}
    void Named(const std::string& outputName) override {
        {
            std::lock_guard lock(m_Core.mutex);
            m_Core.named = true;
            m_Core.outputName = outputName;
        }
        m_Core.TellCaller();
    }
    void Measured(std::int64_t total) override {
        std::lock_guard lock(m_Core.mutex);
        m_Core.measured = true;
        m_Core.total = total;
    }
    void Written(std::size_t bytes) override {
        std::lock_guard lock(m_Core.mutex);
        m_Core.written += static_cast<std::int64_t>(bytes);
    }
    bool Stopped() override {
        std::lock_guard lock(m_Core.mutex);
        return m_Core.keep.Stops();
    }
    TOutputKeep Keep() override {
        std::lock_guard lock(m_Core.mutex);
        return m_Core.keep;
    }
    TVerdict AtEnd() override {
        std::unique_lock lock(m_Core.mutex);
        m_Core.atEnd = true;
        m_Core.TellCaller();
        WatchThenWait(lock, m_Core.toWorker, m_Core.toWorkerSignals, std::nullopt,
                      [&] { return m_Core.verdict || m_Core.keep.Stops(); });
        TVerdict verdict = m_Core.keep.Stops() ? TVerdict::Finish : *m_Core.verdict;
        m_Core.verdict.reset();
        return verdict;
    }

private:
    TCore& m_Core;
};

// The job's events where the caller's thread runs the job itself: the host
// is told at once.
class TConverter::TInlineEvents : public IJobEvents {
public:
    TInlineEvents(TConverter& converter, IConvertHost& host,
                  const std::function<void(const std::string&)>& named)
        : m_Converter(converter), m_Host(host), m_NamedCall(named) {}
    void Named(const std::string& outputName) override {
        if (!m_NamedCall)
            return;
        try {
            m_NamedCall(outputName);
        } catch (...) {
            error = std::current_exception();
            m_Keep = TOutputKeep::Drop();
        }
    }
    void Measured(std::int64_t total) override { m_Total = total; }
    void Written(std::size_t bytes) override {
        m_Written += static_cast<std::int64_t>(bytes);
        if (m_Keep.Stops())
            return;
        try {
            m_Host.ShowProgressUpTo(m_Told, m_Written, m_Total);
        } catch (...) {
            m_Keep = TOutputKeep::UpTo(m_Told);
        }
        if (m_Converter.m_AbandonAsked)
            m_Keep = TOutputKeep::Drop();
    }
    bool Stopped() override { return m_Keep.Stops(); }
    TOutputKeep Keep() override { return m_Keep; }
    TVerdict AtEnd() override { return m_EndOfInput.Verdict(m_Told); }

    std::exception_ptr error;

private:
    TConverter& m_Converter;
    IConvertHost& m_Host;
    const std::function<void(const std::string&)>& m_NamedCall;
    std::int64_t m_Total = 0;
    std::int64_t m_Written = 0;
    std::int64_t m_Told = 0;
    TEndOfInput m_EndOfInput;
    TOutputKeep m_Keep;
};

TConverter::TConverter(TThreadStarter startThread) : m_StartThread(std::move(startThread)) {
    StartCore();
}

// One thread for the whole run, not two thread starts per file, and the
// copier's ring and writer thread with it (bench/SmallFilesBench).
void TConverter::StartCore() {
    m_Core = std::make_shared<TCore>();
    try {
        m_Thread = m_StartThread([core = m_Core] { Work(core); });
        m_Core->context = std::make_unique<TConvertContext>(m_StartThread);
    } catch (const std::system_error&) {
        if (m_Thread.joinable()) {
            {
                std::lock_guard lock(m_Core->mutex);
                m_Core->quit = true;
            }
            m_Core->TellWorker();
            m_Thread.join();
        }
        // The caller's thread works alone; the copier must not start a
        // thread that would tell the host.
        m_Core->context =
            std::make_unique<TConvertContext>([](std::function<void()>) -> std::thread {
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again));
            });
    }
}

TConverter::~TConverter() {
    if (!m_Thread.joinable())
        return;
    bool busy = false;
    {
        std::lock_guard lock(m_Core->mutex);
        busy = !m_Core->done;
        m_Core->quit = true;
        m_Core->keep = TOutputKeep::Drop();
    }
    m_Core->TellWorker();
    if (busy)
        m_Thread.detach();
    else
        m_Thread.join();
}

void TConverter::Work(std::shared_ptr<TCore> core) {
    std::unique_lock lock(core->mutex);
    for (;;) {
        WatchThenWait(lock, core->toWorker, core->toWorkerSignals, std::nullopt,
                      [&] { return core->quit || core->hasJob; });
        if (!core->hasJob)
            return;
        core->hasJob = false;
        lock.unlock();
        TConvertOutcome outcome;
        std::exception_ptr error;
        try {
            if (core->work) {
                core->work();
            } else {
                TThreadEvents events(*core);
                outcome = RunConvertJob(core->job, *core->context, events);
            }
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        core->outcome = std::move(outcome);
        core->error = error;
        core->done = true;
        core->TellCaller();
    }
}

TConvertOutcome TConverter::Convert(const std::string& tableName, const std::string& inputName,
                                    const TOutputTarget& output, IConvertHost& host) {
    return Submit(TConvertJob{tableName, inputName, output, nullptr, {}}, nullptr, host);
}

TConvertOutcome TConverter::Convert(const std::string& tableName, const std::string& inputName,
                                    const TOutputChooser& chooseOutput, const TJobWork& work,
                                    const std::function<void(const std::string&)>& named,
                                    IConvertHost& host) {
    return Submit(TConvertJob{tableName, inputName, TOutputTarget{}, chooseOutput, work}, named,
                  host);
}

bool TConverter::Run(const std::function<void()>& work, IConvertHost& host) {
    return Submit(TConvertJob{}, nullptr, host, work).abandoned != TAbandoned::OutputNotYetRemoved;
}

void TConverter::Abandon() {
    m_AbandonAsked = true;
}

TAbandonedWork TConverter::AbandonedWork() const {
    TAbandonedWork work;
    work.m_Cores = m_Abandoned;
    // Held by an abandoned file operation, the thread is left to it when
    // the converter goes.
    work.m_Cores.push_back(m_Core);
    return work;
}

void TAbandonedWork::Await() {
    for (const std::weak_ptr<TCore>& held : m_Cores) {
        // A core whose thread has ended is gone with it.
        if (const std::shared_ptr<TCore> core = held.lock()) {
            std::unique_lock lock(core->mutex);
            core->toCaller.wait(lock, [&] { return core->done; });
        }
    }
}

bool TAbandonedWork::Pending() const {
    for (const std::weak_ptr<TCore>& held : m_Cores) {
        if (const std::shared_ptr<TCore> core = held.lock()) {
            std::lock_guard lock(core->mutex);
            if (!core->done)
                return true;
        }
    }
    return false;
}

TConvertOutcome TConverter::Submit(TConvertJob job,
                                   const std::function<void(const std::string&)>& named,
                                   IConvertHost& host, std::function<void()> work) {
    m_AbandonAsked = false;
    if (work && !m_Thread.joinable()) {
        work();
        return TConvertOutcome{};
    }
    if (!m_Thread.joinable()) {
        TInlineEvents events(*this, host, named);
        TConvertOutcome outcome = RunConvertJob(job, *m_Core->context, events);
        if (events.error)
            std::rethrow_exception(events.error);
        if (m_AbandonAsked)
            return AbandonedOutcome(outcome.file, TAbandoned::OutputRemoved);
        return outcome;
    }
    bool busy = false;
    {
        std::lock_guard lock(m_Core->mutex);
        busy = !m_Core->done;
        if (busy)
            m_Core->quit = true;
    }
    if (busy) {
        // The thread is still held by an abandoned file operation: it ends
        // on its own, and a new one takes the next job.
        m_Thread.detach();
        m_Abandoned.push_back(m_Core);
        StartCore();
        if (!m_Thread.joinable())
            return Submit(std::move(job), named, host, std::move(work));
    }

    std::unique_lock lock(m_Core->mutex);
    m_Core->Reset();
    m_Core->job = std::move(job);
    m_Core->work = std::move(work);
    m_Core->hasJob = true;
    m_Core->TellWorker();

    std::int64_t told = 0;
    TEndOfInput endOfInput;
    bool namedSeen = false;
    bool hostFailed = false;
    // An answer is due soon after a job or a verdict was handed over; a
    // long copy is not watched for between its waits.
    bool answerDue = true;
    for (;;) {
        const auto ready = [&] {
            return m_Core->done || (m_Core->named && !namedSeen) || m_Core->atEnd;
        };
        const bool woken = answerDue ? WatchThenWait(lock, m_Core->toCaller,
                                                     m_Core->toCallerSignals, kLongestWait, ready)
                                     : m_Core->toCaller.wait_for(lock, kLongestWait, ready);
        if (!woken)
            answerDue = false;
        // Before the input is measured the host hears only the waits, so that
        // a hung file operation keeps it called but no count of a total not
        // yet known is shown.
        const bool relay = m_Core->measured || !woken;
        const bool done = m_Core->done;
        // The verdict at the input's end comes only after the host was told
        // of every byte written up to it.
        const bool atEnd = m_Core->atEnd;
        const bool justNamed = m_Core->named && !namedSeen;
        const std::string outputName = m_Core->outputName;
        const std::int64_t written = m_Core->written;
        const std::int64_t total = m_Core->total;
        lock.unlock();
        if (justNamed) {
            namedSeen = true;
            if (named) {
                try {
                    named(outputName);
                } catch (...) {
                    // Nothing of a conversion whose name was not logged stays;
                    // a file operation that hangs removes it when it ends.
                    lock.lock();
                    m_Core->keep = TOutputKeep::Drop();
                    m_Core->TellWorker();
                    AwaitAbandoned(lock, host, told, total);
                    throw;
                }
            }
        }
        if (!hostFailed && relay) {
            try {
                host.ShowProgressUpTo(told, written, total);
            } catch (...) {
                hostFailed = true;
                std::lock_guard failedLock(m_Core->mutex);
                m_Core->keep = TOutputKeep::UpTo(told);
                m_Core->TellWorker();
            }
        }
        lock.lock();
        if (m_AbandonAsked && !m_Core->done) {
            m_Core->keep = TOutputKeep::Drop();
            m_Core->TellWorker();
            return AwaitAbandoned(lock, host, told, total);
        }
        if (done) {
            m_Core->work = nullptr;
            if (m_Core->error)
                std::rethrow_exception(m_Core->error);
            return m_Core->outcome;
        }
        if (atEnd) {
            m_Core->atEnd = false;
            m_Core->verdict = endOfInput.Verdict(told);
            m_Core->TellWorker();
            answerDue = true;
        }
    }
}

// The abandoned conversion removes its output on its own thread; the host
// is called meanwhile as while it converted, so that the caller says
// "deleted" only of an output that is gone. A file operation that hangs
// leaves it to be removed when the operation ends.
TConvertOutcome TConverter::AwaitAbandoned(std::unique_lock<std::mutex>& lock, IConvertHost& host,
                                           std::int64_t told, std::int64_t total) {
    const auto done = [&] { return m_Core->done; };
    for (int wait = 0; wait < kRemovalWaits && !done(); ++wait) {
        if (m_Core->toCaller.wait_for(lock, kLongestWait, done))
            break;
        lock.unlock();
        try {
            host.ShowProgressUpTo(told, told, total);
        } catch (...) {
            // The host failed already or fails now: the output goes all the same.
        }
        lock.lock();
    }
    if (!done())
        return AbandonedOutcome(m_Core->outputName, TAbandoned::OutputNotYetRemoved);
    m_Core->work = nullptr;
    if (m_Core->error)
        std::rethrow_exception(m_Core->error);
    // A conversion that had ended before it heard of the abandon keeps its
    // own result.
    return m_Core->outcome.abandoned == TAbandoned::OutputRemoved
               ? AbandonedOutcome(m_Core->outputName, TAbandoned::OutputRemoved)
               : m_Core->outcome;
}
