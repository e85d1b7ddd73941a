/*
 * Tests and completes file names. Making a name absolute works on its text and the current folder
 * only, and does not check that the file exists.
 */
#include "runtime/FileArguments.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string AbsoluteFileName(const std::string& path) {
    if (path.empty() || path.front() == '/')
        return path;
    char* current = getcwd(nullptr, 0);
    if (current == nullptr)
        return path;
    std::string folder = current;
    std::free(current);
    // In the root folder the name already ends in '/', and a second one would be doubled.
    if (folder.back() != '/')
        folder += '/';
    // "./name" is written as "name": the list shows the names in full.
    std::string name = path;
    // Repeated prefixes go too: "././a" becomes "a". The size test keeps a bare "./" from becoming
    // empty.
    while (name.size() > 2 && name.compare(0, 2, "./") == 0)
        name.erase(0, 2);
    return folder + name;
}
