// The texts of --help and --version; the manual page is made from them.
#pragma once

#include <string>

/// The --help text.
std::string HelpText();

/// The --version text.
std::string VersionText();

/// The line that follows a usage error on standard error.
std::string TryHelpText();
