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

// Makes the new file `to` from what `fill` writes into a hidden scratch file
// beside it: a write cut short by a full disk then leaves no partial file
// under the real name. False when `to` is taken.
template <class Fill> bool MakeFileNoReplace(const std::string& to, Fill fill) {
    if (FileExists(to) || DirectoryExists(to))
        return false;
    std::string scratchName = ExtractFilePath(to) + ".convertor-copy-XXXXXX";
    TFileDescriptor out = TFileDescriptor::CreateUnique(scratchName);
    int nameError = 0;
    try {
        fill(out);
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

} // namespace

bool CopyFileNoReplace(const std::string& from, const std::string& to) {
    if (FileExists(to) || DirectoryExists(to))
        return false;
    TFileDescriptor in = TFileDescriptor::OpenRegularForReading(from);
    return MakeFileNoReplace(to, [&in](TFileDescriptor& out) { CopyBytes(in, out); });
}

bool WriteFileNoReplace(const std::string& to, std::string_view bytes) {
    return MakeFileNoReplace(
        to, [bytes](TFileDescriptor& out) { out.WriteAll(bytes.data(), bytes.size()); });
}
