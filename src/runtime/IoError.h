// The errors of the run time's file services: the input/output error with its
// code and message, and the integer-conversion error.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// Codes of the input/output error that the program gives names to.
enum TIoCode : int {
    ioFileNotFound = 2,
    ioInvalidFilename = 3,
    ioTooManyOpenFiles = 4,
    ioAccessDenied = 5,
    ioReadPastEnd = 100,
    ioDiskFull = 101,
    ioFileNotOpen = 103,
    ioFileNotOpenForOutput = 105,
    ioInvalidNumericInput = 106,
};

/// The message the user sees for an input/output error code.
std::string IoErrorMessage(int code);

/// A failed open, read, write or close of a file.
class EInOutError : public std::runtime_error {
public:
    /// The error of `code` with the message the code has in the table.
    explicit EInOutError(int code);
    EInOutError(int code, const std::string& message);
    /// The error of `code` with `message`, caused by the system error
    /// `systemError` (0: none) and described to a person by `reason`.
    EInOutError(int code, const std::string& message, int systemError, std::string reason);
    int Code() const { return m_Code; }
    /// The system's error number behind the error; 0 for the program's own.
    int SystemError() const { return m_SystemError; }
    /// What went wrong in the system's words ("No space left on device"), or
    /// the program's own words where the system gave no error.
    std::string Reason() const;

private:
    int m_Code;
    int m_SystemError = 0;
    std::string m_Reason;
};

/// The system's text for the error number `error`.
std::string SystemErrorText(int error);

/// The input/output error for the system error `error` on `path`. A system
/// error that the program has no code of its own for keeps its number and is
/// named by it, even where that number means something else in the table.
EInOutError IoErrorFromErrno(int error, const std::string& path);

/// Raises IoErrorFromErrno(error, path).
[[noreturn]] void ThrowIoError(int error, const std::string& path);

/// True when `error` says that the name to be created is taken, as
/// TTextWriter::CreateNew raises it; the session log's numbering moves on to
/// the next number on exactly this error.
bool IsAlreadyExists(const EInOutError& error);

/// Text that is not an integer of the program's syntax.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(std::string_view text);
};
