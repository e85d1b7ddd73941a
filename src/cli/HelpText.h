// The text of --help, from which the manual page is made, and the hint after
// a usage error.
#pragma once

#include <string>

/// The --help text.
std::string HelpText();

/// The line that follows a usage error on standard error.
std::string TryHelpText();
