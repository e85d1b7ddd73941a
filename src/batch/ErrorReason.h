// Why an operation failed, in the words a person reads in an error message.
#pragma once

#include <exception>
#include <string>

/// The system's reason for `error` ("Permission denied", "No space left on
/// device") when it has one, otherwise the error's own message.
std::string ErrorReason(const std::exception& error);
