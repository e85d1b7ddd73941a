// The input/output error with its codes and messages, and the integer-conversion error.
#include "runtime/IoError.h"

#include "runtime/FileSystem.h"

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

// The message of a code that the table has no text for.
std::string NumberedMessage(int code) {
    return "I/O error " + std::to_string(code);
}

} // namespace

std::string IoErrorMessage(int code) {
    switch (code) {
    case ioFileNotFound:
        return "File not found";
    case ioInvalidFilename:
        return "Invalid filename";
    case ioTooManyOpenFiles:
        return "Too many open files";
    case ioAccessDenied:
        return "File access denied";
    case ioReadPastEnd:
        return "Read beyond end of file";
    case ioDiskFull:
        return "Disk full";
    case ioInvalidNumericInput:
        return "Invalid numeric input";
    default:
        return NumberedMessage(code);
    }
}

EInOutError::EInOutError(int code) : EInOutError(code, IoErrorMessage(code)) {}

EInOutError::EInOutError(int code, const std::string& message)
    : std::runtime_error(message), m_Code(code) {}

EInOutError::EInOutError(int code, const std::string& message, int systemError)
    : std::runtime_error(message), m_Code(code), m_SystemError(systemError) {}

std::string EInOutError::Reason() const {
    return m_SystemError != 0 ? std::strerror(m_SystemError) : what();
}

namespace {

// The program's own code for a system error, or nothing when it has none.
std::optional<int> MappedCode(int error, const std::string& path) {
    switch (error) {
    case ENOENT: {
        // A missing file in an existing folder is "not found"; a missing
        // folder on the way makes the name itself invalid.
        std::string folder = ExtractFilePath(path);
        return folder.empty() || DirectoryExists(folder) ? ioFileNotFound : ioInvalidFilename;
    }
    case ENOTDIR:
    case ENAMETOOLONG:
        return ioInvalidFilename;
    case EMFILE:
    case ENFILE:
        return ioTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
        return ioAccessDenied;
    case ENOSPC:
    case EDQUOT:
        return ioDiskFull;
    default:
        return std::nullopt;
    }
}

} // namespace

EInOutError IoErrorFromErrno(int error, const std::string& path) {
    if (std::optional<int> code = MappedCode(error, path))
        return EInOutError(*code, IoErrorMessage(*code), error);
    return EInOutError(error, NumberedMessage(error), error);
}

void ThrowIoError(int error, const std::string& path) {
    throw IoErrorFromErrno(error, path);
}

bool IsAlreadyExists(const EInOutError& error) {
    // The system's EEXIST has no code of its own in the program, so it keeps
    // its number; a test ties this to what CreateNew raises.
    return error.Code() == EEXIST;
}

namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on the same text
// joined with operator+.
std::string ConvertErrorMessage(std::string_view text) {
    std::string message = "'";
    message.append(text);
    message.append("' is not a valid integer value");
    return message;
}

} // namespace

EConvertError::EConvertError(std::string_view text)
    : std::runtime_error(ConvertErrorMessage(text)) {}
