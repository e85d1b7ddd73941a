// Converts one file through one conversion table, reporting a result code.
#pragma once

#include "engine/ConvertHost.h"
#include "engine/ThreadStarter.h"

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

/// Converts `inputName` into `outputName` through the table `tableName`
/// (full path names). Lets no error escape and leaves no file open.
TConvertResult ConvertFile(const std::string& tableName, const std::string& inputName,
                           const std::string& outputName, IConvertHost& host);

/// As above, with the copying threads started by `startThread`; where it
/// starts none, the caller's thread copies alone, to the same result.
TConvertResult ConvertFile(const std::string& tableName, const std::string& inputName,
                           const std::string& outputName, IConvertHost& host,
                           const TThreadStarter& startThread);
