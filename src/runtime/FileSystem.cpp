// File and folder tests, folder creation, the folder search and the parts of
// a file name.
#include "runtime/FileSystem.h"

#include "runtime/IoError.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// Wrappers over the system's file calls that keep no state between calls, so an answer holds only
// for the moment it was given. Tests, removals and folder creation report failure through their
// result, while renaming, exchanging and the name length check raise it through ThrowIoError.
// FindFiles joins the string helpers: it splits its pattern with ExtractFilePath and
// ExtractFileName, filters the listing with MatchesPattern and sorts it with NameSortsBefore.
constexpr mode_t kNewFolderMode = 0777; // less the umask

} // namespace

// Since stat follows links, a broken link counts as missing, while a pipe or device counts as a
// file.
bool FileExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool RegularFileExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A result of 0 may also mean an existing empty file, so it does not prove absence.
std::int64_t RegularFileSize(const std::string& path) {
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return 0;
    return info.st_size;
}

// Because lstat looks at the link itself, a link to a folder is Link here although DirectoryExists
// is true for it.
TEntryKind EntryKindOf(const std::string& path) {
    struct stat info {};
    if (path.empty() || lstat(path.c_str(), &info) != 0)
        return TEntryKind::None;
    if (S_ISREG(info.st_mode))
        return TEntryKind::File;
    if (S_ISDIR(info.st_mode))
        return TEntryKind::Folder;
    if (S_ISLNK(info.st_mode))
        return TEntryKind::Link;
    return TEntryKind::Other;
}

void CheckNameFits(const std::string& path) {
    const std::string folder = ExtractFilePath(path);
    errno = 0;
    long longest = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    // A folder that cannot be asked fails the name's creation with its own
    // reason; the common limit stands in meanwhile.
    if (longest <= 0)
        longest = NAME_MAX;
    // PATH_MAX counts the closing null byte and NAME_MAX does not, hence ">=" for the whole name
    // but ">" for its last part.
    if (ExtractFileName(path).size() > static_cast<std::size_t>(longest) || path.size() >= PATH_MAX)
        ThrowIoError(ENAMETOOLONG, path);
}

// On a link, unlink removes the link and leaves its target alone.
bool RemoveFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

bool RemoveEmptyFolder(const std::string& path) {
    return rmdir(path.c_str()) == 0;
}

void RenameReplacing(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        ThrowIoError(errno, to);
}

bool ExchangeNames(const std::string& one, const std::string& other) {
    if (renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) == 0)
        return true;
    // These errors mean that the exchange is not supported, so the caller can choose another way;
    // others, such as ENOENT for a missing name, are raised.
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
        return false;
    ThrowIoError(errno, other);
}

bool StampOf(const std::string& path, TFileStamp& stamp, int& error) {
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0) {
        // For an empty path stat never ran, so errno would be stale. On failure `stamp` keeps its
        // former content.
        error = path.empty() ? ENOENT : errno;
        return false;
    }
    constexpr std::int64_t kNs = 1000000000;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::int64_t>(info.st_size);
    // The product is taken in 64 bits: 2 s and 5 ns give 2000000005.
    stamp.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * kNs + info.st_mtim.tv_nsec;
    stamp.changedNs = static_cast<std::int64_t>(info.st_ctim.tv_sec) * kNs + info.st_ctim.tv_nsec;
    stamp.folder = S_ISDIR(info.st_mode);
    return true;
}

bool DirectoryExists(const std::string& path) {
    return DirectoryExists(path.c_str());
}

bool DirectoryExists(const char* path) {
    struct stat info {};
    return path[0] != '\0' && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool CreateDir(const std::string& path) {
    return CreateDir(path.c_str());
}

// False also when the entry already exists, as mkdir then fails with EEXIST.
bool CreateDir(const char* path) {
    return mkdir(path, kNewFolderMode) == 0;
}

// Keeping the slash makes this part and ExtractFileName join back to the exact path: "a/b" gives
// "a/" and "b", "a/" gives "a/" and "".
std::string ExtractFilePath(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string ExtractFileName(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

namespace {

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

unsigned char AsciiUpper(char c) {
    return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

} // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // Greedy matching with a single backtrack point: the last "*" seen takes
    // one more character whenever the rest fails to match.
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starPattern = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        // The star is tested before the literal comparison; otherwise a "*" in the name would use
        // it up as an ordinary character.
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starName = n;
        } else if (p < pattern.size() && AsciiLower(pattern[p]) == AsciiLower(name[n])) {
            ++p;
            ++n;
        } else if (starPattern != std::string_view::npos) {
            // For "aab" against "*ab", "b" fails on the second "a"; the star then takes the first
            // "a", and matching resumes at index 1 of both and succeeds.
            p = starPattern + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // Stars left over match an empty run, so "ab" matches "ab**"; any other remainder means no
    // match.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<std::string> FindFiles(const std::string& pattern) {
    std::string folder = ExtractFilePath(pattern);
    std::string namePattern = ExtractFileName(pattern);
    std::vector<std::string> names;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return names;
    while (const dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        // The name is copied into the list because the next readdir may overwrite the entry.
        if (MatchesPattern(entry->d_name, namePattern))
            names.emplace_back(entry->d_name);
    }
    closedir(dir);
    // The folder listing comes in no useful order here (it follows the file
    // system's hash); the original platform's search gives names sorted,
    // and the table list, its log lines and --list-tables rely on that.
    std::sort(names.begin(), names.end(), [](const std::string& one, const std::string& other) {
        return NameSortsBefore(one, other);
    });
    return names;
}

// Capitals matter for the characters between the cases: "a" counts as 65 and so sorts before "_"
// (95), which lower case (97) would reverse.
bool NameSortsBefore(std::string_view one, std::string_view other) {
    const bool caseBlindLess =
        std::lexicographical_compare(one.begin(), one.end(), other.begin(), other.end(),
                                     [](char a, char b) { return AsciiUpper(a) < AsciiUpper(b); });
    if (caseBlindLess)
        return true;
    const bool caseBlindGreater =
        std::lexicographical_compare(other.begin(), other.end(), one.begin(), one.end(),
                                     [](char a, char b) { return AsciiUpper(a) < AsciiUpper(b); });
    if (caseBlindGreater)
        return false;
    // Reached only for names equal but for case: "B" (66) goes before "b" (98), so the order does
    // not depend on the listing. The unsigned casts keep bytes above 127 after ASCII.
    return std::lexicographical_compare(
        one.begin(), one.end(), other.begin(), other.end(), [](char a, char b) {
            return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
        });
}
