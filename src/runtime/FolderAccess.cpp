#include "runtime/FolderAccess.h"

#include "runtime/FileSystem.h"
#include "runtime/IoError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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
    if (mkdir(name.c_str(), static_cast<mode_t>(mode)) == 0 || DirectoryExists(name))
        return;
    // A file that stands where the folder should be is a wrong name, as it is
    // for the folders below it.
    ThrowIoError(errno == EEXIST ? ENOTDIR : errno, name);
}
