// The test that a folder value can be written to the settings file and read
// back unchanged.
#include "session/SettingsValue.h"

#include "runtime/IntegerSyntax.h"
#include "session/LoggedName.h"

namespace {

// Why `value` would not come back from the file; empty when it would.
std::string_view Cause(std::string_view value) {
    if (value.find('\x1A') != std::string_view::npos)
        return "a Ctrl-Z, which ends the text of a text file";
    if (value.find('\r') != std::string_view::npos)
        return "a carriage return, which ends a line of a text file";
    if (value.find('\n') != std::string_view::npos)
        return "a line feed, which other programs take for a line end";
    if (Trim(value) != value)
        return "a blank or control character at one end, which reading trims";
    return {};
}

} // namespace

void CheckSettingsValue(std::string_view value) {
    const std::string_view cause = Cause(value);
    if (!cause.empty())
        throw ESettingsValueError("The settings file cannot be written: the folder " +
                                  LoggedName(value) + " holds " + std::string(cause));
}
