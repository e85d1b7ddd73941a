// The names of the files that one run converts: the FILE operands and the
// names of a --files-from list, with -r each folder among them replaced by
// the files under it.
#pragma once

#include "cli/CliOptions.h"
#include "runtime/FolderTree.h"

#include <string>
#include <vector>

/// What the command line names, ready for InputFiles.
struct TFileOperands {
    /// The names in the order given; a folder's files sorted as the window's
    /// list sorts them, each named from the folder as given.
    std::vector<std::string> names;
    /// For each name, the folder given with -r that it was found under, as
    /// given; empty for a name given itself.
    std::vector<std::string> trees;
    /// Folders, or parts of them, that could not be read.
    std::vector<TFolderProblem> problems;
    /// Folders given with -r that hold no file to take.
    std::vector<std::string> emptyFolders;
};

/// The names of `listBytes`, a --files-from list: ended by line ends (LF,
/// or CR LF) or, with `nullSeparated`, by NUL bytes; empty names are left
/// out, as is nothing else.
std::vector<std::string> SplitNameList(const std::string& listBytes, bool nullSeparated);

/// The names that `options` give; a --files-from list named "-" is read from
/// the descriptor `standardInput`. The files of an output folder (-O) inside
/// a folder are left out. Raises EInOutError when the list cannot be read.
TFileOperands CollectFileOperands(const TCliOptions& options, int standardInput);
