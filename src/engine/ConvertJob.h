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

/// How a conversion job tells its caller what happens. Written and Stopped
/// may be called from the copier's writer thread too.
class IJobEvents : public ICopySink {
public:
    /// The output's name is settled (and reserved where the job chose it).
    virtual void Named(const std::string& outputName) = 0;
    /// The input's size as the first-byte check found it.
    virtual void Measured(std::int64_t total) = 0;
    /// The copy reached the input's end with `count` bytes written. The
    /// caller may have made the input grow while it was told of the bytes,
    /// so it says whether to look for more.
    virtual TVerdict AtEnd(std::int64_t count) = 0;
    /// When the copy stopped: the bytes the output is to keep, or -1 for
    /// all that were written; -2 when the output is to be dropped.
    virtual std::int64_t KeepBytes() = 0;
};

/// Names and reserves the output for an input (run on the job's thread).
using TOutputChooser = std::function<TOutputTarget(const std::string& inputName)>;

/// One conversion's work.
struct TConvertJob {
    std::string tableName;
    std::string inputName;
    /// The output, unless `chooseOutput` is set and names it.
    TOutputTarget output;
    TOutputChooser chooseOutput;
};

/// What a thread that converts keeps from one file to the next.
struct TConvertContext {
    explicit TConvertContext(const TThreadStarter& startThread);
    TTableCache tables;
    TBlockCopier copier;
    /// The system names files made without a name (through /proc).
    bool unnamedFiles;
};

/// Converts as `job` says, telling `events`; lets no error escape.
TConvertOutcome RunConvertJob(const TConvertJob& job, TConvertContext& context, IJobEvents& events);
