// The work of converting one file, as it runs off the caller's thread: the
// table, the first-byte check, the output and the copy, telling its caller
// through IJobEvents.
#pragma once

#include "engine/BlockCopier.h"
#include "engine/ConvertResult.h"
#include "engine/TableCache.h"

#include <cstdint>
#include <functional>
#include <string>

/// What the caller decides when the copy has reached the input's end.
enum class TVerdict { Finish, Continue };

/// What the output keeps of what the copy wrote.
struct TOutputKeep {
    enum class TKind {
        /// All of it: the copy was not stopped.
        All,
        /// Its first `bytes`: the copy was stopped, the output stays.
        UpTo,
        /// Nothing: the output is removed, as the conversion was abandoned.
        Drop,
    };
    TKind kind = TKind::All;
    /// With UpTo, the bytes kept (all that were written when fewer).
    std::int64_t bytes = 0;

    static TOutputKeep All() { return TOutputKeep{}; }
    static TOutputKeep UpTo(std::int64_t bytes) { return TOutputKeep{TKind::UpTo, bytes}; }
    static TOutputKeep Drop() { return TOutputKeep{TKind::Drop, 0}; }
    /// The copy is to stop: it keeps less than all.
    bool Stops() const { return kind != TKind::All; }
};

/// How a conversion job tells its caller what happens. Written and Stopped
/// may be called from the copier's writer thread too.
class IJobEvents : public ICopySink {
public:
    /// The output's name is settled (and reserved where the job chose it).
    virtual void Named(const std::string& outputName) = 0;
    /// The input's size as the first-byte check found it.
    virtual void Measured(std::int64_t total) = 0;
    /// The copy reached the input's end. The caller may have made the input
    /// grow while it was told of the bytes, so it says whether to look for
    /// more.
    virtual TVerdict AtEnd() = 0;
    /// What the output keeps; less than all once the caller stopped the
    /// copy, when Stopped() is true.
    virtual TOutputKeep Keep() = 0;
};

/// Names and reserves the output for an input (run on the job's thread).
using TOutputChooser = std::function<TOutputTarget(const std::string& inputName)>;

/// The work that a conversion does on its own thread beside the file's.
struct TJobWork {
    /// When set, called with the output's name once it is settled, before
    /// anything is converted and before the caller hears the name; what it
    /// raises drops the reservation and leaves RunConvertJob.
    std::function<void(const std::string& outputName)> whenNamed;
    /// When set, called with the outcome of a conversion that was not
    /// abandoned, before the caller hears it; what it raises leaves
    /// RunConvertJob, the output staying as the outcome says.
    std::function<void(const TConvertOutcome& outcome)> whenEnded;
};

/// One conversion's work.
struct TConvertJob {
    std::string tableName;
    std::string inputName;
    /// The output, unless `chooseOutput` is set and names it.
    TOutputTarget output;
    TOutputChooser chooseOutput;
    TJobWork work;
};

/// What a thread that converts keeps from one file to the next.
struct TConvertContext {
    explicit TConvertContext(const TThreadStarter& startThread);
    TTableCache tables;
    TBlockCopier copier;
    /// The system names files made without a name (through /proc).
    bool unnamedFiles;
};

/// Converts as `job` says, telling `events`; lets no error escape but what
/// `job.work` raises.
TConvertOutcome RunConvertJob(const TConvertJob& job, TConvertContext& context, IJobEvents& events);
