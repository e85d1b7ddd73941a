// The FILE operands as the batch run's list of files.
#include "cli/InputFiles.h"

#include "runtime/FileSystem.h"
#include "runtime/FullFileName.h"

#include <unordered_set>

namespace {

// An empty folder stays empty: a slash added to it would turn "no folder" into the root "/".
std::string WithSlash(const std::string& folder) {
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

// The folder prefix below `outputFolder` that mirrors where `operand` stands
// under the folder `tree` it was found in.
std::string MirroredFolder(const std::string& outputFolder, const std::string& operand,
                           const std::string& tree) {
    if (tree.empty())
        return outputFolder;
    // WithSlash lets the tree be given as "docs" or "docs/". For "docs/sub/a.txt" five characters
    // go, "sub/a.txt" is left and "sub/" is appended to the output folder. The operand must begin
    // with its tree, since only the length is used to cut it.
    const std::string below = operand.substr(WithSlash(tree).size());
    return outputFolder + ExtractFilePath(below);
}

} // namespace

std::string OutputFolderPrefix(const std::string& outputDir) {
    return outputDir.empty() ? "" : WithSlash(FullFileName(outputDir));
}

std::vector<TInputFile> InputFiles(const std::vector<std::string>& operands,
                                   const std::vector<std::string>& trees,
                                   const std::string& outputDir) {
    std::vector<TInputFile> files;
    std::unordered_set<std::string> listed;
    // Named once: the current folder stands before every relative name.
    const std::string current = CurrentFolderName();
    const std::string outputFolder = OutputFolderPrefix(outputDir);
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const std::string& operand = operands[i];
        std::string fullName = FullFileName(operand, current);
        // Compared by full name, so two spellings of one file count as one; the first spelling is
        // the one kept for display.
        if (!listed.insert(fullName).second)
            continue;
        std::string folder;
        // `trees` may be shorter than `operands`: an operand without an entry counts as named
        // directly, and its output goes straight into the output folder.
        if (!outputFolder.empty())
            folder = MirroredFolder(outputFolder, operand, i < trees.size() ? trees[i] : "");
        files.push_back({operand, std::move(fullName), std::move(folder)});
    }
    return files;
}

std::string ShownOutputName(const TInputFile& file, const std::string& outputName,
                            const std::string& outputDir) {
    const std::string outputFolder = OutputFolderPrefix(outputDir);
    // The prefix ends in "/", so "/out/" does not match a name in "/output/".
    if (!outputFolder.empty() && outputName.starts_with(outputFolder))
        return WithSlash(outputDir) + outputName.substr(outputFolder.size());
    if (ExtractFilePath(outputName) == ExtractFilePath(file.fullName))
        return ExtractFilePath(file.given) + ExtractFileName(outputName);
    return outputName;
}
