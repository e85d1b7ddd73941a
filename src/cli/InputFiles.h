// The FILE operands as the batch run's list of files: full names, each file
// once.
#pragma once

#include <string>
#include <vector>

/// One file to convert.
struct TInputFile {
    /// The name as given on the command line, for the result line.
    std::string given;
    /// The full name, as the window's list holds it and the log writes it.
    std::string fullName;
};

/// The files `operands` in the order given, with full names; a file named
/// again (also as "./a" beside "a") is left out, as the window's list holds a
/// name once.
std::vector<TInputFile> InputFiles(const std::vector<std::string>& operands);
