// The files of a folder tree that a batch takes.
#include "batch/FolderFiles.h"

#include "runtime/FileSystem.h"
#include "runtime/FullFileName.h"

#include <algorithm>

namespace {

// Filters names while the tree is walked, then drops files under the skipped folder by their full
// names, and last sorts files and problems with the same comparison, so the result's order does
// not hang on the walk's.
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The order of ASCII letters without regard to case, ties by the bytes.
bool SortsBefore(const std::string& one, const std::string& other) {
    const std::size_t common = std::min(one.size(), other.size());
    for (std::size_t i = 0; i < common; ++i) {
        const char a = AsciiLower(one[i]);
        const char b = AsciiLower(other[i]);
        if (a != b)
            return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
    }
    if (one.size() != other.size())
        return one.size() < other.size();
    // Reached only by names that differ in nothing but case: "A.txt" goes before "a.txt", as 'A'
    // is 0x41 and 'a' 0x61. Without it std::sort could leave such names in either order.
    return one < other;
}

} // namespace

TFolderTree FindFolderFiles(const std::string& folder, const TFolderFilesOptions& options,
                            const std::function<void(const std::string&)>& beforeFolder) {
    const std::string pattern = options.pattern.empty() ? "*" : options.pattern;
    const bool includeOutputs = options.includeOutputs;
    TFolderTree tree = WalkFolderTree(
        folder,
        [&](std::string_view name) {
            return (includeOutputs || !IsOutputName(name)) && MatchesPattern(name, pattern) &&
                   options.findPatterns.Takes(name);
        },
        beforeFolder);
    if (!options.skipFolder.empty()) {
        // The walk may give names relative to the current folder, so each is made full before the
        // prefix test. The "/" that ends skipFolder keeps "/a/out/" from also dropping
        // "/a/output/x".
        const std::string current = CurrentFolderName();
        std::erase_if(tree.files, [&](const std::string& file) {
            return FullFileName(file, current).starts_with(options.skipFolder);
        });
    }
    std::sort(tree.files.begin(), tree.files.end(), SortsBefore);
    std::sort(tree.problems.begin(), tree.problems.end(),
              [](const TFolderProblem& one, const TFolderProblem& other) {
                  return SortsBefore(one.folder, other.folder);
              });
    return tree;
}
