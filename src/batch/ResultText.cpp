// The text the user sees for each result code of ConvertFile.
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
