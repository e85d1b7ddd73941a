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
    /// The folder prefix its output goes into; empty for beside it.
    std::string outputFolder;
};

/// The files `operands` in the order given, with full names; a file named
/// again (also as "./a" beside "a") is left out, as the window's list holds a
/// name once. With an output folder `outputDir` each output goes into it;
/// a file found under a folder `trees[i]` (-r) goes into the same folders
/// below `outputDir` as it stands in below that folder.
std::vector<TInputFile> InputFiles(const std::vector<std::string>& operands,
                                   const std::vector<std::string>& trees = {},
                                   const std::string& outputDir = {});

/// The full name of the folder `outputDir` ending in "/"; empty for none.
std::string OutputFolderPrefix(const std::string& outputDir);

/// The output name `outputName` of `file` as the user named things: in the
/// input's folder as the input was given, in an output folder as it was.
std::string ShownOutputName(const TInputFile& file, const std::string& outputName,
                            const std::string& outputDir);
