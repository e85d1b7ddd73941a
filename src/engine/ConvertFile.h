// Converts one file through one conversion table, reporting a result code.
#pragma once

#include "engine/ConvertHost.h"
#include "engine/ConvertResult.h"
#include "engine/ThreadStarter.h"

#include <string>

/// Converts `inputName` into `outputName` through the table `tableName`
/// (full path names), replacing what `outputName` holds once the conversion
/// ends. Lets no error escape and leaves no file open.
TConvertResult ConvertFile(const std::string& tableName, const std::string& inputName,
                           const std::string& outputName, IConvertHost& host);

/// As above, with the converter's threads started by `startThread`; where it
/// starts none, the caller's thread converts alone, to the same result.
TConvertResult ConvertFile(const std::string& tableName, const std::string& inputName,
                           const std::string& outputName, IConvertHost& host,
                           const TThreadStarter& startThread);

/// As above, with what a person needs to know of a failure.
TConvertOutcome ConvertFileOutcome(const std::string& tableName, const std::string& inputName,
                                   const std::string& outputName, IConvertHost& host);
