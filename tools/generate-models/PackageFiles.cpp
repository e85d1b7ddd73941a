// Reads dpkg's own records rather than running dpkg-query: the generator
// then needs nothing but the files.
#include "PackageFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

const std::filesystem::path kDpkgFolder = "/var/lib/dpkg";

} // namespace

// Walks the status file record by record; a blank line ends a record and resets what was gathered.
// Gives an empty string when the package is unknown or not installed, or the file can't be read.
std::string InstalledVersion(const std::string& package) {
    std::ifstream status(kDpkgFolder / "status");
    std::string line;
    bool inPackage = false;
    bool installed = false;
    std::string version;
    while (std::getline(status, line)) {
        if (line.empty()) {
            if (inPackage && installed)
                return version;
            inPackage = false;
            installed = false;
            version.clear();
        } else if (line.rfind("Package: ", 0) == 0) {
            // Compares the whole name, so "manpages" doesn't match "manpages-de".
            inPackage = line.substr(9) == package;
        } else if (inPackage && line.rfind("Status: ", 0) == 0) {
            // The leading space matters: "install ok installed" passes, while "half-installed" and
            // "config-files" don't.
            installed = line.find(" installed") != std::string::npos &&
                        line.find("not-installed") == std::string::npos;
        } else if (inPackage && line.rfind("Version: ", 0) == 0) {
            version = line.substr(9);
        }
    }
    // The last record may end with the file instead of a blank line.
    return inPackage && installed ? version : "";
}

std::vector<std::string> PackageFiles(const std::string& package) {
    std::ifstream list(kDpkgFolder / "info" / (package + ".list"));
    if (!list)
        list.open(kDpkgFolder / "info" / (package + ":all.list"));
    if (!list)
        throw std::runtime_error("package " + package +
                                 " is not installed (scripts/install-deps.sh installs it)");
    std::vector<std::string> files;
    std::string line;
    // The list names folders too. is_regular_file follows links, so links need their own test;
    // without it a linked file could be returned twice.
    while (std::getline(list, line))
        if (std::filesystem::is_regular_file(line) && !std::filesystem::is_symlink(line))
            files.push_back(line);
    // A fixed order lets callers that stop early read the same files on each run.
    std::sort(files.begin(), files.end());
    return files;
}
