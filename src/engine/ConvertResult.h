// What a conversion of one file gives back: its result code for the log, and
// for a person the file at fault, the system's reason and what the output
// holds.
#pragma once

#include <cstdint>
#include <string>

/// The outcome of ConvertFile.
enum TConvertResult : int {
    crDone = 0,
    crNoTableFile = 1,
    crTableCorrupt = 2,
    crInputReadError = 3,
    crOutputWriteError = 4,
    crSeriousError = 5,
};

/// Whether the caller abandoned a conversion, and whether its output is gone.
enum class TAbandoned {
    No,
    /// Abandoned, and its output (with a reservation) is removed.
    OutputRemoved,
    /// Abandoned while a file operation still held it: its output is removed
    /// when that operation ends.
    OutputNotYetRemoved,
};

/// A conversion's result code with what a person needs to know of a failure.
struct TConvertOutcome {
    TConvertResult code = crDone;
    /// The file the failure concerns (table, input or output); empty when done.
    std::string file;
    /// The system's reason ("No space left on device"), or the program's.
    std::string reason;
    /// The bytes the output holds after the conversion; -1 when no output
    /// was left.
    std::int64_t outputBytes = -1;
    /// Some byte converted became another: false when the table left every
    /// byte of the input as it was.
    bool bytesChanged = false;
    /// Set when the caller abandoned the conversion: the code is then
    /// crSeriousError and the reason one of the two below.
    TAbandoned abandoned = TAbandoned::No;
};

/// The reason of a conversion that its caller abandoned once its output was
/// removed.
inline constexpr char kAbandonedReason[] = "abandoned";
/// The reason of a conversion that its caller abandoned while a file
/// operation still held it: its output is removed when that operation ends.
inline constexpr char kAbandonedPendingReason[] = "abandoned, its output not yet removed";

/// The outcome of a conversion abandoned as `abandoned` says, whose output
/// was (or is still to be) `outputName`.
inline TConvertOutcome AbandonedOutcome(const std::string& outputName, TAbandoned abandoned) {
    const bool removed = abandoned == TAbandoned::OutputRemoved;
    return TConvertOutcome{
        crSeriousError, outputName, removed ? kAbandonedReason : kAbandonedPendingReason, -1,
        false,          abandoned};
}

/// Where a conversion writes: a name, and whether the conversion's caller
/// has reserved it with an empty file of its own that the output replaces
/// (and that is removed when nothing is converted).
struct TOutputTarget {
    std::string name;
    bool reserved = false;
};
