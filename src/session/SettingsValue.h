// The test that a folder value can be written to the settings file and read
// back unchanged.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// A value that the settings file could not give back as it was written, or
/// a settings line that no folder can be read from.
class ESettingsValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Raises ESettingsValueError, naming `value` and the cause, when reading a
/// settings line with `value` would not give `value` back: a Ctrl-Z would end
/// the text, a carriage return the line, a line feed is a line end to other
/// programs, and blanks and control characters at either end are trimmed.
void CheckSettingsValue(std::string_view value);
