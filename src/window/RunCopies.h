// The copies a run of the window wrote, each with its size and modification
// time just after it was written, so that "Move this run's copies to the
// Trash" takes only copies that nobody changed since.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

/// One copy a run wrote.
struct TRunCopy {
    /// The input's place in the list of files.
    int position = 0;
    QString output;
    /// What the copy looked like when written; unknown until measured.
    bool measured = false;
    qint64 size = 0;
    QDateTime modified;
};

/// Measures `copy` now; false when it is gone.
bool MeasureCopy(TRunCopy& copy);

/// What moving the copies to the Trash did.
struct TTrashResult {
    /// The positions of the inputs whose copies went to the Trash.
    std::vector<int> moved;
    /// A line for each copy left where it is, with the reason.
    QStringList left;
};

/// Moves each of `copies` that is as it was when written to the desktop's
/// Trash (the freedesktop Trash, where a file manager can restore it); one
/// changed since, gone, or that the Trash refuses is left. Does file work:
/// runs off the window's thread.
TTrashResult MoveCopiesToTrash(const std::vector<TRunCopy>& copies);
