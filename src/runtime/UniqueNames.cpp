// New files and folders under names that no other entry has.
#include "runtime/UniqueNames.h"

#include "runtime/IoError.h"
#include "runtime/RetriedOnInterrupt.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string_view>

namespace {

constexpr std::string_view kPlaceholder = "XXXXXX";
constexpr std::string_view kNameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// As many tries as mkstemp makes before it gives up: a name taken that often
// means that something else is wrong.
constexpr int kTries = 238328;

// `pattern` with its placeholder replaced by random characters.
std::string RandomName(const std::string& pattern, std::mt19937& random) {
    std::string name = pattern;
    std::uniform_int_distribution<std::size_t> pick(0, kNameCharacters.size() - 1);
    for (std::size_t i = name.size() - kPlaceholder.size(); i < name.size(); ++i)
        name[i] = kNameCharacters[pick(random)];
    return name;
}

// Calls `create` with new random names from `pattern` until one is not
// taken; `create` returns the errno of its failure, or 0.
template <class Create> std::string CreateUnique(const std::string& pattern, Create create) {
    std::mt19937 random(std::random_device{}());
    for (int i = 0; i < kTries; ++i) {
        std::string name = RandomName(pattern, random);
        const int error = create(name);
        if (error == 0)
            return name;
        if (error != EEXIST)
            ThrowIoError(error, name);
    }
    ThrowIoError(EEXIST, pattern);
}

} // namespace

TFileDescriptor CreateUniqueFile(std::string& pattern, unsigned mode) {
    int fd = -1;
    pattern = CreateUnique(pattern, [&fd, mode](const std::string& name) {
        fd = RetriedOnInterrupt([&] {
            return open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
                        static_cast<mode_t>(mode));
        });
        return fd >= 0 ? 0 : errno;
    });
    return TFileDescriptor::Adopt(pattern, fd);
}

std::string CreateUniqueFolder(std::string pattern, unsigned mode) {
    return CreateUnique(pattern, [mode](const std::string& name) {
        return mkdir(name.c_str(), static_cast<mode_t>(mode)) == 0 ? 0 : errno;
    });
}

int RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return errno;
    // A file system without that rename. A hard link refuses a taken name
    // too; a folder has none, and is renamed only when the name is free,
    // which leaves a short race that such file systems cannot close.
    struct stat info {};
    if (lstat(from.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        if (lstat(to.c_str(), &info) == 0)
            return EEXIST;
        return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    if (link(from.c_str(), to.c_str()) != 0)
        return errno;
    unlink(from.c_str());
    return 0;
}
