// The copies a run of the window wrote, and taking them back.
#include "window/RunCopies.h"

#include <QFile>
#include <QFileInfo>

// Decides whether a copy is still as the run wrote it by its size and modification time, not its
// contents. MeasureCopy records both, and MoveCopiesToTrash measures again and compares. A missing
// file leaves the record untouched.
bool MeasureCopy(TRunCopy& copy) {
    const QFileInfo info(copy.output);
    if (!info.exists())
        return false;
    copy.size = info.size();
    copy.modified = info.lastModified();
    copy.measured = true;
    return true;
}

TTrashResult MoveCopiesToTrash(const std::vector<TRunCopy>& copies) {
    TTrashResult result;
    for (const TRunCopy& copy : copies) {
        // Measured in a duplicate, so the recorded values stay available for the comparison.
        TRunCopy now = copy;
        if (!MeasureCopy(now)) {
            result.left << QObject::tr("%1 (already gone)").arg(copy.output);
            continue;
        }
        // A copy never measured has nothing to compare with, so it stays.
        if (!copy.measured || now.size != copy.size || now.modified != copy.modified) {
            result.left << QObject::tr("%1 (changed since the run)").arg(copy.output);
            continue;
        }
        if (!QFile::moveToTrash(copy.output)) {
            result.left << QObject::tr("%1 (the Trash did not take it)").arg(copy.output);
            continue;
        }
        result.moved.push_back(copy.position);
    }
    return result;
}
