// What the batch run needs of the window, so that it runs without one.
#pragma once

#include "batch/BatchSummary.h"
#include "engine/ConvertHost.h"

#include <cstdint>
#include <string>

class IBatchHost : public IConvertHost {
public:
    /// The number of entries of the list of files.
    virtual int FileCount() const = 0;
    /// The full name of the input file at `position` (0 is the first).
    virtual std::string FileAt(int position) const = 0;
    /// Makes `position` the selected entry of the list of files.
    virtual void SelectFile(int position) = 0;

    virtual void SetStatus1(const std::string& text) = 0;
    virtual std::string Status1() const = 0;
    virtual void SetStatus2(const std::string& text) = 0;
    /// Makes the first and then the second status line visible.
    virtual void ShowStatusLines() = 0;

    /// The file name of the chosen table, without folder.
    virtual std::string ChosenTable() const = 0;

    virtual void SetTablesEnabled(bool enabled) = 0;
    virtual void SetFilesEnabled(bool enabled) = 0;
    virtual void SetConvertEnabled(bool enabled) = 0;
    virtual void SetStopEnabled(bool enabled) = 0;
    /// Add file, Remove file and Clear list together: the list of files must
    /// not change under a run.
    virtual void SetListButtonsEnabled(bool enabled) = 0;
    virtual void FocusExit() = 0;

    // Operations a host may leave as they are: each has a default here so
    // that a host that shows none of it needs no code for it.

    /// Gives the keyboard focus to Stop when a run starts, the one control
    /// that then does something.
    virtual void FocusStop() {}
    /// Between two files of a run: the host handles waiting events if that is
    /// due, so that a run of many small files still hears Stop. By default as
    /// inside a file.
    virtual void ProcessEventsBetweenFiles() { ProcessPendingEvents(); }
    /// `done` bytes of the run's `total` are dealt with: at the start (0),
    /// before each file, and at the end. Inside a file the host adds the
    /// file's own progress to `done` itself.
    virtual void ShowBatchProgress(std::int64_t done, std::int64_t total) {
        (void)done;
        (void)total;
    }
    /// After a run of more than one file that was not ended by an error.
    virtual void ShowSummary(const TBatchSummary& summary) { (void)summary; }
};
