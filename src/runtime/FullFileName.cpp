/*
 * Makes names absolute by their text alone, without asking whether the file exists. Names that
 * normalising would leave unchanged take a short string path. The others go through
 * std::filesystem, and the one-argument form supplies the current folder.
 */
#include "runtime/FullFileName.h"

#include <filesystem>
#include <system_error>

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
        // Comparing only the part's own length against ".." catches both "." and ".."; ".a" and
        // "..." pass as ordinary parts.
        if (length == 0 || (length <= 2 && name.compare(start, length, "..", length) == 0))
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

std::string CurrentFolderName() {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::string() : current.string();
}

std::string FullFileName(const std::string& name, const std::string& current) {
    if (IsPlainName(name) && name[0] == '/')
        return name;
    if (IsPlainName(name) && !current.empty())
        return current.ends_with('/') ? current + name : current + "/" + name;
    std::filesystem::path absolute(name);
    if (absolute.is_relative()) {
        if (current.empty())
            return name;
        absolute = std::filesystem::path(current) / absolute;
    }
    // With `current` "/home/a", the name "../b" is joined to "/home/a/../b" and becomes "/home/b".
    return absolute.lexically_normal().string();
}

std::string FullFileName(const std::string& name) {
    return FullFileName(name, CurrentFolderName());
}
