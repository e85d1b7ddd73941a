#include "runtime/FileCopy.h"

#include "runtime/FileDescriptor.h"
#include "runtime/FileSystem.h"
#include "runtime/IoError.h"
#include "runtime/UniqueNames.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

constexpr std::size_t kCopyBufferSize = 64 * 1024;
constexpr unsigned kNewFileMode = 0666; // less the umask

void CopyBytes(TFileDescriptor& in, TFileDescriptor& out) {
    std::vector<char> buffer(kCopyBufferSize);
    while (std::size_t length = in.Read(buffer.data(), buffer.size()))
        out.WriteAll(buffer.data(), length);
}

// Makes the new file `to` from what `fill` writes into a hidden scratch file
// beside it: a write cut short by a full disk then leaves no partial file
// under the real name. False when `to` is taken.
template <class Fill> bool MakeFileNoReplace(const std::string& to, Fill fill) {
    if (FileExists(to) || DirectoryExists(to))
        return false;
    std::string scratchName = ExtractFilePath(to) + ".convertor-copy-XXXXXX";
    // Made as any file a user makes, for everyone the umask lets in.
    TFileDescriptor out = CreateUniqueFile(scratchName, kNewFileMode);
    int nameError = 0;
    try {
        fill(out);
        out.Close();
        nameError = RenameNoReplace(scratchName, to);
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
