// The FILE operands as the batch run's list of files.
#include "cli/InputFiles.h"

#include "runtime/FullFileName.h"

#include <unordered_set>

std::vector<TInputFile> InputFiles(const std::vector<std::string>& operands) {
    std::vector<TInputFile> files;
    std::unordered_set<std::string> listed;
    // Named once: the current folder stands before every relative name.
    const std::string current = CurrentFolderName();
    for (const std::string& operand : operands) {
        std::string fullName = FullFileName(operand, current);
        if (listed.insert(fullName).second)
            files.push_back({operand, std::move(fullName)});
    }
    return files;
}
