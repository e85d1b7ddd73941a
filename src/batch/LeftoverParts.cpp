// The part files that interrupted conversions left beside a run's inputs.
#include "batch/LeftoverParts.h"

#include "engine/PartFile.h"
#include "runtime/FileSystem.h"

#include <set>

// Reduces the inputs to their distinct folders, then clears these in the set's order and gathers
// the names removed.
std::vector<std::string> RemoveLeftoverParts(const std::vector<std::string>& inputs) {
    // A set, so that many inputs in one folder cost a single search.
    std::set<std::string> folders;
    for (const std::string& input : inputs)
        folders.insert(ExtractFilePath(input));
    std::vector<std::string> removed;
    for (const std::string& folder : folders) {
        std::vector<std::string> here = RemoveLeftoverPartFiles(folder);
        removed.insert(removed.end(), here.begin(), here.end());
    }
    return removed;
}
