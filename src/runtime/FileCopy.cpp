#include "runtime/FileCopy.h"

#include "runtime/FileDescriptor.h"
#include "runtime/FileSystem.h"
#include "runtime/IoError.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

constexpr std::size_t kCopyBufferSize = 64 * 1024;

void CopyBytes(TFileDescriptor& in, TFileDescriptor& out) {
    std::vector<char> buffer(kCopyBufferSize);
    while (std::size_t length = in.Read(buffer.data(), buffer.size()))
        out.WriteAll(buffer.data(), length);
}

// Gives the finished scratch file the name `to` unless that name is taken;
// the errno of the failure, or 0.
int NameWithoutReplacing(const std::string& scratchName, const std::string& to) {
    if (renameat2(AT_FDCWD, scratchName.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return errno;
    // A file system without that rename: a hard link refuses a taken name too.
    if (link(scratchName.c_str(), to.c_str()) != 0)
        return errno;
    unlink(scratchName.c_str());
    return 0;
}

} // namespace

bool CopyFileNoReplace(const std::string& from, const std::string& to) {
    if (FileExists(to) || DirectoryExists(to))
        return false;
    TFileDescriptor in = TFileDescriptor::OpenRegularForReading(from);
    // A hidden file beside `to` takes the bytes first: a copy cut short by a
    // full disk then leaves no partial file under the real name.
    std::string scratchName = ExtractFilePath(to) + ".convertor-copy-XXXXXX";
    TFileDescriptor out = TFileDescriptor::CreateUnique(scratchName);
    int nameError = 0;
    try {
        CopyBytes(in, out);
        out.Close();
        nameError = NameWithoutReplacing(scratchName, to);
    } catch (...) {
        unlink(scratchName.c_str());
        throw;
    }
    if (nameError != 0) {
        unlink(scratchName.c_str());
        if (nameError == EEXIST)
            return false;
        ThrowIoError(nameError, to);
    }
    return true;
}
