#include "runtime/FolderAccess.h"

#include "runtime/FileSystem.h"
#include "runtime/IoError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
                      action + path + ": " + std::strerror(error));
}

} // namespace

bool DirectoryWritable(const std::string& path) {
    return DirectoryExists(path) && faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

void CreateDirsOrThrow(const std::string& path, unsigned mode) {
    std::string name = path;
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    if (name.empty() || name == "/" || DirectoryExists(name))
        return;
    const std::string parent = ExtractFilePath(name);
    if (!parent.empty())
        CreateDirsOrThrow(parent, mode);
    if (mkdir(name.c_str(), static_cast<mode_t>(mode)) == 0)
        return;
    // Kept before the test below, which sets errno of its own.
    const int error = errno;
    if (DirectoryExists(name))
        return;
    // A file that stands where the folder should be is a wrong name, as it is
    // for the folders below it.
    ThrowFolderError(error == EEXIST ? ENOTDIR : error, "Cannot make the folder ", name);
}

void CheckFolderExists(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        ThrowFolderError(errno, "Cannot use the folder ", path);
    if (!S_ISDIR(info.st_mode))
        ThrowFolderError(ENOTDIR, "Cannot use the folder ", path);
}
