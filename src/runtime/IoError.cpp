// The input/output error with its codes and messages, and the integer-conversion error.
#include "runtime/IoError.h"

#include "runtime/FileSystem.h"

#include <string.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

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

EInOutError::EInOutError(int code, const std::string& message, int systemError, std::string reason)
    : std::runtime_error(message), m_Code(code), m_SystemError(systemError),
      m_Reason(std::move(reason)) {}

std::string EInOutError::Reason() const {
    if (!m_Reason.empty())
        return m_Reason;
    return m_SystemError != 0 ? SystemErrorText(m_SystemError) : std::string(what());
}

std::string SystemErrorText(int error) {
    char buffer[256];
    // The GNU form gives either the buffer or a static text; both stay valid here.
    return strerror_r(error, buffer, sizeof buffer);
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
        return EInOutError(*code, IoErrorMessage(*code), error, SystemErrorText(error));
    return EInOutError(error, NumberedMessage(error), error, SystemErrorText(error));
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
