// The text the user sees for each result code of ConvertFile, and for a file
// that the user abandoned.
#include "batch/ResultText.h"

#include <stdexcept>

std::string ResultText(TConvertResult code) {
    switch (code) {
    case crDone:
        return "Done";
    case crNoTableFile:
        return "Error : No table file";
    case crTableCorrupt:
        return "Error : Table file corrupt";
    case crInputReadError:
        return "Error : read error on input file";
    case crOutputWriteError:
        return "Error : write error on output file";
    case crSeriousError:
        return "Error : Serious error";
    }
    // ConvertFile returns only the six codes above; anything else is a fault
    // of the caller, not a text to show.
    throw std::out_of_range("no result text for code " + std::to_string(static_cast<int>(code)));
}

std::string ResultText(const TConvertOutcome& outcome) {
    std::string text = ResultText(outcome.code);
    if (outcome.code == crDone)
        return outcome.bytesChanged ? text : kNoByteChangedText;
    text += ": " + outcome.file + ": " + outcome.reason;
    if (outcome.outputBytes >= 0)
        text += " (" + std::to_string(outcome.outputBytes) + " bytes written)";
    return text;
}

std::string AbandonedText(const std::string& outputName, bool removed) {
    if (outputName.empty())
        return kAbandonedText;
    if (!removed)
        return std::string(kAbandonedText) + "; " + outputName +
               " is deleted when the file operation under way ends";
    return std::string(kAbandonedText) + "; deleted " + outputName;
}
