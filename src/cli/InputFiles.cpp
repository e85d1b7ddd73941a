// The FILE operands as the batch run's list of files.
#include "cli/InputFiles.h"

#include <filesystem>
#include <unordered_set>

namespace {

// Whether `name` is a plain name: no "." or ".." part, no empty part and no
// final "/", which is all that lexically_normal would change.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name.back() == '/')
        return false;
    std::size_t start = name[0] == '/' ? 1 : 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        const std::size_t length = end - start;
        if (length == 0 || (length <= 2 && name.compare(start, length, "..", length) == 0))
            return false;
        start = end + 1;
    }
    return true;
}

// `name` with the current folder `current` before it and "." and ".."
// resolved by their text; links are kept as named, as the window's file
// dialog keeps them. A plain name is joined without a parse of its parts: a
// folder given with -r lists 100,000 of them (folder_walk_bench).
std::string FullName(const std::string& name, const std::filesystem::path& current,
                     const std::string& currentText) {
    if (IsPlainName(name) && name[0] == '/')
        return name;
    if (IsPlainName(name) && !currentText.empty())
        return currentText.ends_with('/') ? currentText + name : currentText + "/" + name;
    std::filesystem::path absolute(name);
    if (absolute.is_relative()) {
        if (current.empty())
            return name;
        absolute = current / absolute;
    }
    return absolute.lexically_normal().string();
}

} // namespace

std::vector<TInputFile> InputFiles(const std::vector<std::string>& operands) {
    std::vector<TInputFile> files;
    std::unordered_set<std::string> listed;
    std::error_code error;
    std::filesystem::path current = std::filesystem::current_path(error);
    if (error)
        current.clear();
    const std::string currentText = current.string();
    for (const std::string& operand : operands) {
        std::string fullName = FullName(operand, current, currentText);
        if (listed.insert(fullName).second)
            files.push_back({operand, std::move(fullName)});
    }
    return files;
}
