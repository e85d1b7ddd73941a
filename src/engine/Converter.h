// The conversion of a run's files, one after another, off the caller's
// thread: one thread for the whole run does every file operation of a
// conversion (with the copier's writer thread beside it for large files),
// while the caller's thread alone talks to the host, keeps calling it while
// a file operation hangs, and can abandon the file under way at once.
#pragma once

#include "engine/ConvertHost.h"
#include "engine/ConvertJob.h"
#include "engine/ConvertResult.h"
#include "engine/ThreadStarter.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// The file operations that abandoned conversions left running, to be
/// waited for, also once their converter is gone.
class TAbandonedWork {
public:
    /// Waits until each has ended and removed its output.
    void Await();
    /// True while one of them has not yet ended.
    bool Pending() const;

private:
    friend class TConverter;
    struct TCore;
    std::vector<std::weak_ptr<TCore>> m_Cores;
};

class TConverter {
public:
    /// A converter whose threads come from `startThread`; where it gives
    /// none, the caller's thread does the work, to the same results.
    explicit TConverter(TThreadStarter startThread = StartThread);
    /// Waits for the converting thread, unless a file operation that was
    /// abandoned still holds it: that thread then ends on its own.
    ~TConverter();

    TConverter(const TConverter&) = delete;
    TConverter& operator=(const TConverter&) = delete;

    /// Converts `inputName` into `outputName` through the table `tableName`,
    /// replacing what `outputName` holds; lets no error escape.
    TConvertOutcome Convert(const std::string& tableName, const std::string& inputName,
                            const TOutputTarget& output, IConvertHost& host);

    /// As Convert, with the output named and reserved by `chooseOutput` off
    /// the caller's thread. `work.whenNamed` (when set) is called there with
    /// the name, and then `named` on the caller's thread, before anything is
    /// converted. When either raises, the conversion is dropped with its
    /// reservation and the error is raised again; so is what
    /// `work.whenEnded` raises.
    TConvertOutcome Convert(const std::string& tableName, const std::string& inputName,
                            const TOutputChooser& chooseOutput, const TJobWork& work,
                            const std::function<void(const std::string& outputName)>& named,
                            IConvertHost& host);

    /// Runs `work` off the caller's thread, calling the host meanwhile, and
    /// raises what it raises. When abandoned, returns soon even while `work`
    /// goes on: false then, and `work` ends on its own thread, which holds
    /// everything it captured until then.
    bool Run(const std::function<void()>& work, IConvertHost& host);

    /// Called on the caller's thread (from a host call): the conversion under
    /// way returns marked TAbandoned::OutputRemoved once its output, with a
    /// reservation, is removed; when a file operation under way holds it for
    /// long, at once marked TAbandoned::OutputNotYetRemoved, and the output
    /// is removed when that operation ends. The next conversion does not wait
    /// for that.
    void Abandon();

    /// The file operations of the conversions abandoned with their output
    /// not yet removed.
    TAbandonedWork AbandonedWork() const;

private:
    using TCore = TAbandonedWork::TCore;
    class TThreadEvents;
    class TInlineEvents;

    TConvertOutcome Submit(TConvertJob job, const std::function<void(const std::string&)>& named,
                           IConvertHost& host, std::function<void()> work = nullptr);
    TConvertOutcome AwaitAbandoned(std::unique_lock<std::mutex>& lock, IConvertHost& host,
                                   std::int64_t told, std::int64_t total);
    void StartCore();
    static void Work(std::shared_ptr<TCore> core);

    TThreadStarter m_StartThread;
    std::shared_ptr<TCore> m_Core;
    // The cores whose threads were left to an abandoned file operation.
    std::vector<std::weak_ptr<TCore>> m_Abandoned;
    std::thread m_Thread;
    bool m_AbandonAsked = false;
};
