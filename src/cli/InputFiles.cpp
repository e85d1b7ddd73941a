// The FILE operands as the batch run's list of files.
#include "cli/InputFiles.h"

#include <filesystem>
#include <unordered_set>

namespace {

// `name` with the current folder before it and "." and ".." resolved by
// their text; links are kept as named, as the window's file dialog keeps them.
std::string FullName(const std::string& name) {
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(name, ignored);
    return absolute.empty() ? name : absolute.lexically_normal().string();
}

} // namespace

std::vector<TInputFile> InputFiles(const std::vector<std::string>& operands) {
    std::vector<TInputFile> files;
    std::unordered_set<std::string> listed;
    for (const std::string& operand : operands) {
        std::string fullName = FullName(operand);
        if (listed.insert(fullName).second)
            files.push_back({operand, std::move(fullName)});
    }
    return files;
}
