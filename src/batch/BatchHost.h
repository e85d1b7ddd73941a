// The batch run's front end: told what happens in a run as run events, and
// asked only for what the user decides (the files, the table, a stop). The
// progress of a file reaches it through the conversion host's operations.
#pragma once

#include "batch/BatchSummary.h"
#include "engine/ConvertFile.h"
#include "engine/ConvertHost.h"

#include <cstdint>
#include <string>
#include <vector>

/// One file of a run, as the run took it at its start.
struct TRunFile {
    /// Its index in the list of files (0 is the first).
    int position = 0;
    /// Its full name.
    std::string input;
    /// Its size at the run's start; 0 for one that cannot be read.
    std::int64_t size = 0;
};

/// How the conversion of one file ended.
struct TFileResult {
    TConvertResult code = crDone;
    /// The result text of the code, as the session log keeps it.
    std::string text;
    /// For a person: the result text and, after a failure, the file at
    /// fault, the system's reason and what the output holds.
    std::string reason;
    /// The output's name; empty when the conversion ended before one was
    /// reserved.
    std::string outputName;
    /// The bytes the output kept under `outputName`; -1 when no output was
    /// left.
    std::int64_t outputBytes = -1;
    /// Some byte of the input became another in the conversion.
    bool bytesChanged = false;
    /// After a failure: the file at fault (table, input or output) and the
    /// system's or the program's reason; empty otherwise.
    std::string faultFile;
    std::string faultReason;
    /// The user abandoned the file while it was being converted: `text` is
    /// kAbandonedText, nothing of the output was kept, and `code` is the
    /// conversion's crSeriousError.
    bool abandoned = false;
};

class IBatchHost : public IConvertHost {
public:
    // What the user decides.

    /// The full names of the files to convert, in order.
    virtual std::vector<std::string> Files() const = 0;
    /// The file name of the chosen table, without folder.
    virtual std::string ChosenTable() const = 0;
    /// The folder prefix (ending in "/") that the output of `file` is
    /// written into, made when missing; empty, by default, for beside the
    /// input.
    virtual std::string OutputFolder(const TRunFile& file) const {
        (void)file;
        return {};
    }
    /// Between two files of a run: the host lets the user ask for a stop,
    /// which reaches the run as TBatchRun::RequestStop, so that a run of many
    /// small files still hears Stop. By default as inside a file.
    virtual void ListenForStop() { ProcessPendingEvents(); }
    /// Before RunStarted, at least every 10 ms while measuring the files
    /// waits on a slow disk: the host lets the user ask for a stop, which
    /// ends the measuring at once and aborts every file. Not called when the
    /// files answer at once. By default as inside a file.
    virtual void WaitingToStart() { ProcessPendingEvents(); }
    /// At any point of a run, at least every 10 ms while a write of the
    /// session log waits on a slow disk: the host lets the user ask for a
    /// stop, and for an abandon (TBatchRun::AbandonFile), which gives the
    /// write up and ends the run as a failure of the log. Not called when
    /// the log answers at once. By default as inside a file.
    virtual void WaitingForLog() { ProcessPendingEvents(); }

    // What happens, in this order: RunStarted; for each file FileStarted,
    // the conversion host's progress calls and FileFinished, or after a stop
    // FileAborted; RunEnded. A failure of the session log ends the run
    // between two events, and RunEnded does not come; when it fails at the
    // end of a file's entry, that file's FileFinished still comes, as its
    // output holds the result.

    /// A run over `files`, `totalSize` bytes in all, begins.
    virtual void RunStarted(const std::vector<TRunFile>& files, std::int64_t totalSize) = 0;
    /// The conversion of `file` begins; its output is named and reserved
    /// after this, off the caller's thread.
    virtual void FileStarted(const TRunFile& file) = 0;
    /// The conversion of `file` ended with `result`.
    virtual void FileFinished(const TRunFile& file, const TFileResult& result) = 0;
    /// `file` was left alone after a stop and logged as aborted under
    /// `outputName`, the name it would have been given.
    virtual void FileAborted(const TRunFile& file, const std::string& outputName) = 0;
    /// The run dealt with every file; `summary` sums it up.
    virtual void RunEnded(const TBatchSummary& summary) = 0;
};
