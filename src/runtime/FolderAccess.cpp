#include "runtime/FolderAccess.h"

#include "runtime/FileSystem.h"
#include "runtime/IoError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

namespace {

// The error of the system error `error` on the folder `path`: the program's
// code for it, and a message that says which folder and why, which a person
// needs in order to mend a folder of their own.
[[noreturn]] void ThrowFolderError(int error, const std::string& action, const std::string& path) {
    // The code is that of the folder's own name: "/x/gone/" is missing from
    // the existing folder "/x/", a file not found rather than a wrong name.
    std::string name = path;
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    throw EInOutError(IoErrorFromErrno(error, name).Code(),
                      action + path + ": " + std::strerror(error), error, SystemErrorText(error));
}

// Whether the first `length` characters of `name` name a folder. The name is
// cut in place for the call, so that testing every parent of a long name
// copies nothing.
bool IsFolderPrefix(std::string& name, std::size_t length) {
    // Longer names cannot exist: the system refuses them unread.
    if (length >= PATH_MAX)
        return false;
    const char kept = name[length];
    name[length] = '\0';
    const bool exists = DirectoryExists(name.c_str());
    name[length] = kept;
    return exists;
}

// Creates the folder named by the first `length` characters of `name`. A
// folder that another program made since it was found missing counts as
// made, as when two copies of the program start together.
void CreateFolderPrefix(std::string& name, std::size_t length, unsigned mode) {
    const char kept = name[length];
    name[length] = '\0';
    bool made = mkdir(name.c_str(), static_cast<mode_t>(mode)) == 0;
    // Kept before the test below, which sets errno of its own.
    const int error = errno;
    made = made || DirectoryExists(name.c_str());
    name[length] = kept;
    // A file that stands where the folder should be is a wrong name, as it
    // is for the folders below it.
    if (!made)
        ThrowFolderError(error == EEXIST ? ENOTDIR : error, "Cannot make the folder ",
                         name.substr(0, length));
}

} // namespace

bool DirectoryWritable(const std::string& path) {
    return DirectoryExists(path) && faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

void CreateDirsOrThrow(const std::string& path, unsigned mode) {
    std::string name = path;
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    if (!MakeFolderPath(name, mode))
        ThrowFolderError(ENOENT, "Cannot make the folder ", name);
}

bool MakeFolderPath(const std::string& path, unsigned mode) {
    std::string name = path;
    if (!name.empty() && name.back() == '/')
        name.pop_back();
    // The lengths of the missing folders, innermost first. Each parent is
    // the name up to its last "/", without it: walking up by lengths keeps
    // the work linear in the length of the name.
    std::vector<std::size_t> missing;
    std::size_t length = name.size();
    // What is left of the root folder "/" is empty and needs no creating.
    while (length > 0 && !IsFolderPrefix(name, length)) {
        const std::size_t slash = name.rfind('/', length - 1);
        if (slash == std::string::npos)
            return false;
        // A name that ends with "/" is its own parent part.
        if (slash == length - 1)
            break;
        missing.push_back(length);
        length = slash;
    }
    if (missing.empty())
        return true;

    // A name longer than the system allows, or holding a folder name longer
    // than it allows, could only be made in part: nothing is made.
    if (missing.front() >= PATH_MAX)
        ThrowFolderError(ENAMETOOLONG, "Cannot make the folder ", path);
    for (std::size_t i = 0; i < missing.size(); ++i) {
        const std::size_t start = i + 1 < missing.size() ? missing[i + 1] + 1 : length + 1;
        if (missing[i] - start > NAME_MAX)
            ThrowFolderError(ENAMETOOLONG, "Cannot make the folder ", path);
    }
    for (auto end = missing.rbegin(); end != missing.rend(); ++end)
        CreateFolderPrefix(name, *end, mode);
    return true;
}

void CheckFolderExists(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        ThrowFolderError(errno, "Cannot use the folder ", path);
    if (!S_ISDIR(info.st_mode))
        ThrowFolderError(ENOTDIR, "Cannot use the folder ", path);
}
