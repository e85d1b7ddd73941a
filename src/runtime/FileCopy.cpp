#include "runtime/FileCopy.h"

#include "runtime/FileSystem.h"
#include "runtime/IoError.h"
#include "runtime/SystemFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

namespace {

// A hidden file beside `to` that takes the bytes first: a copy cut short by
// a full disk then leaves no partial file under the real name.
int CreateScratch(const std::string& to, std::string& scratchName) {
    std::string pattern = ExtractFilePath(to) + ".convertor-copy-XXXXXX";
    int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        ThrowIoError(errno, to);
    scratchName = pattern;
    return fd;
}

void CopyBytes(int in, const std::string& from, int out, const std::string& to) {
    std::vector<char> buffer(64 * 1024);
    while (std::size_t length = ReadOrThrow(in, from, buffer.data(), buffer.size())) {
        std::size_t written = 0;
        while (written < length)
            written += WriteSomeOrThrow(out, to, buffer.data() + written, length - written);
    }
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
    const int in = OpenRegularForReading(from);
    std::string scratchName;
    int out = -1;
    int nameError = 0;
    try {
        out = CreateScratch(to, scratchName);
        CopyBytes(in, from, out, to);
        CloseOrThrow(std::exchange(out, -1), to);
        nameError = NameWithoutReplacing(scratchName, to);
    } catch (...) {
        if (out >= 0)
            close(out);
        unlink(scratchName.c_str());
        close(in);
        throw;
    }
    // Only read from: its close cannot lose anything.
    close(in);
    if (nameError != 0) {
        unlink(scratchName.c_str());
        if (nameError == EEXIST)
            return false;
        ThrowIoError(nameError, to);
    }
    return true;
}
