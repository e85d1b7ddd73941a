// Why an operation failed, in the words a person reads in an error message.
#include "batch/ErrorReason.h"

#include "runtime/IoError.h"

std::string ErrorReason(const std::exception& error) {
    if (const auto* ioError = dynamic_cast<const EInOutError*>(&error))
        return ioError->Reason();
    return error.what();
}
