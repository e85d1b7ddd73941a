// The window program's own command line: --help, --version and the files to
// put on the list, as a file manager passes them.
#pragma once

#include <string>
#include <vector>

/// What the command line asks for.
struct TProgramArguments {
    bool help = false;
    bool version = false;
    /// The FILE operands in the order given.
    std::vector<std::string> files;
    /// The first option that the program does not know; empty when none.
    std::string unknownOption;
};

/// Parses `args` (without the program's name, and after Qt took its own
/// options). "--" ends the options; a lone "-" is a file name.
TProgramArguments ParseProgramArguments(const std::vector<std::string>& args);

/// The text of --help; help2man builds the manual page from it.
std::string ProgramHelpText();

/// The text of --version for the version `version`.
std::string ProgramVersionText(const std::string& version);

/// The text for an unknown option `option`, two lines for standard error.
std::string UnknownOptionText(const std::string& option);
