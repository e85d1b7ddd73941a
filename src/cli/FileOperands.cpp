// The names of the files that one run converts.
#include "cli/FileOperands.h"

#include "batch/FolderFiles.h"
#include "cli/InputFiles.h"
#include "runtime/FileSystem.h"
#include "runtime/WholeFile.h"

// Cuts the list at each end byte; a last name without one runs to the end of the list. "a\n\nb"
// gives "a" and "b": the empty piece between the two line ends is dropped.
std::vector<std::string> SplitNameList(const std::string& listBytes, bool nullSeparated) {
    const char end = nullSeparated ? '\0' : '\n';
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < listBytes.size()) {
        std::size_t stop = listBytes.find(end, start);
        if (stop == std::string::npos)
            stop = listBytes.size();
        std::string name = listBytes.substr(start, stop - start);
        // A list written with CR LF line ends; -0 names any name at all.
        if (!nullSeparated && !name.empty() && name.back() == '\r')
            name.pop_back();
        if (!name.empty())
            names.push_back(std::move(name));
        // After a last name without an end byte this is one past the size, which ends the loop as
        // well.
        start = stop + 1;
    }
    return names;
}

TFileOperands CollectFileOperands(const TCliOptions& options, int standardInput) {
    std::vector<std::string> given = options.files;
    if (options.filesFrom) {
        std::vector<std::string> listed =
            SplitNameList(ReadWholeFile(*options.filesFrom, standardInput), options.nullSeparated);
        // Listed names follow the operands, whatever their order on the command line.
        given.insert(given.end(), listed.begin(), listed.end());
    }
    TFileOperands operands;
    const TFolderFilesOptions folderOptions{"*",
                                            options.includeOutputs,
                                            OutputFolderPrefix(options.outputDir),
                                            {options.patterns, options.excludes}};
    for (std::string& name : given) {
        if (!options.recursive || !DirectoryExists(name)) {
            operands.names.push_back(std::move(name));
            operands.trees.emplace_back();
            continue;
        }
        TFolderTree tree = FindFolderFiles(name, folderOptions);
        // A folder with problems is not called empty, since its unread parts may hold files.
        if (tree.files.empty() && tree.problems.empty())
            operands.emptyFolders.push_back(name);
        operands.names.insert(operands.names.end(), std::make_move_iterator(tree.files.begin()),
                              std::make_move_iterator(tree.files.end()));
        // Keeps trees in step with names, and so must follow the insert: with 2 names before and 3
        // files found, trees grows from 2 to 5 and only the 3 new entries get the folder's name. A
        // folder without files adds none.
        operands.trees.resize(operands.names.size(), name);
        operands.problems.insert(operands.problems.end(), tree.problems.begin(),
                                 tree.problems.end());
    }
    return operands;
}
