// Converts one file: a converter made for this one file.
#include "engine/ConvertFile.h"

#include "engine/Converter.h"

TConvertResult ConvertFile(const std::string& tableName, const std::string& inputName,
                           const std::string& outputName, IConvertHost& host) {
    return ConvertFile(tableName, inputName, outputName, host, StartThread);
}

TConvertResult ConvertFile(const std::string& tableName, const std::string& inputName,
                           const std::string& outputName, IConvertHost& host,
                           const TThreadStarter& startThread) {
    // The converter lives for this call only: its thread starts here and is ended by the
    // destructor on return.
    TConverter converter(startThread);
    // The name is passed as not reserved, so a table or input failure leaves a file already there
    // untouched.
    return converter.Convert(tableName, inputName, TOutputTarget{outputName, false}, host).code;
}

TConvertOutcome ConvertFileOutcome(const std::string& tableName, const std::string& inputName,
                                   const std::string& outputName, IConvertHost& host) {
    TConverter converter;
    // Hands back the whole outcome, so the file at fault and the reason survive beside the code.
    return converter.Convert(tableName, inputName, TOutputTarget{outputName, false}, host);
}
