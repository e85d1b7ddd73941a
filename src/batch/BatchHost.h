// What the batch run needs of the window, so that it runs without one.
#pragma once

#include "engine/ConvertHost.h"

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
};
