// The text the user sees for each result code of ConvertFile, and for a file
// that the user abandoned while it was being converted.
#pragma once

#include "engine/ConvertFile.h"

#include <string>

/// The result text of `code`, as the session log keeps it.
std::string ResultText(TConvertResult code);

/// The result of a conversion that wrote every byte as it was, as a person
/// reads it; the session log keeps "Done".
inline constexpr char kNoByteChangedText[] = "Done (no byte changed)";

/// The result as a person reads it: the text of its code (kNoByteChangedText
/// for a conversion that changed no byte) and, after a failure, the file, the reason and what the
/// output holds, as in "Error : Serious error: /data/x: No space left on device (4096 bytes
/// written)".
std::string ResultText(const TConvertOutcome& outcome);

/// The result text of a file whose conversion the user abandoned, as the
/// session log keeps it.
inline constexpr char kAbandonedText[] = "Abandoned by user";

/// The abandoned file's result as a person reads it, naming the output, if
/// one had been named: "Abandoned by user; deleted <name>" once it is
/// `removed`, else that it is deleted when the file operation under way ends.
std::string AbandonedText(const std::string& outputName, bool removed = true);
