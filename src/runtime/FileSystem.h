// File and folder tests, folder creation, the folder search and the parts of
// a file name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// True when an entry `path` exists and is not a folder.
bool FileExists(const std::string& path);

/// True when `path` names a regular file, through any links.
bool RegularFileExists(const std::string& path);

/// The size in bytes of the regular file `path` (links followed); 0 when it
/// is not one or cannot be asked about.
std::int64_t RegularFileSize(const std::string& path);

/// What an entry is, the entry itself: a link is not followed.
enum class TEntryKind { None, File, Folder, Link, Other };

/// The kind of the entry `path`; None when there is none (or it cannot be
/// looked at).
TEntryKind EntryKindOf(const std::string& path);

/// Removes the entry `path`, which must not be a folder; true when removed.
bool RemoveFile(const std::string& path);

/// Removes the empty folder `path`; true when removed.
bool RemoveEmptyFolder(const std::string& path);

/// Raises the input/output error of ENAMETOOLONG on `path` when its last
/// part is longer than its folder's file system takes, or the whole name
/// longer than the system takes: such a name cannot be made.
void CheckNameFits(const std::string& path);

/// Gives the entry `from` the name `to`, replacing what had that name (not a
/// folder) at once; raises the input/output error.
void RenameReplacing(const std::string& from, const std::string& to);

/// Exchanges the names of the entries `one` and `other` at once; false when
/// the file system cannot (the names are then as they were), otherwise
/// raises the input/output error.
bool ExchangeNames(const std::string& one, const std::string& other);

/// What tells whether a file was changed: its identity, size and times.
struct TFileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool folder = false;
    bool operator==(const TFileStamp&) const = default;
};

/// The stamp of the entry `path` (a link is followed); false when none
/// exists, with the system's error number in `error`.
bool StampOf(const std::string& path, TFileStamp& stamp, int& error);

/// True when `path` names an existing folder.
bool DirectoryExists(const std::string& path);
/// DirectoryExists for a name held as a C string, such as one cut short in
/// place.
bool DirectoryExists(const char* path);

/// Creates the folder `path`; true when it was created.
bool CreateDir(const std::string& path);
/// CreateDir for a name held as a C string.
bool CreateDir(const char* path);

/// `path` up to and including its last "/"; empty when it has none.
std::string ExtractFilePath(std::string_view path);

/// `path` after its last "/".
std::string ExtractFileName(std::string_view path);

/// True when `name` matches `pattern`, where "*" stands for any run of
/// characters and ASCII letters match without regard to case.
bool MatchesPattern(std::string_view name, std::string_view pattern);

/// The names, without folder, of every entry of the folder part of `pattern`
/// (hidden entries and folders included, "." and ".." not) that match its
/// name part, in alphabetical order ignoring ASCII case (NamesInOrder). A
/// folder that cannot be read gives no names.
std::vector<std::string> FindFiles(const std::string& pattern);

/// True when `one` sorts before `other` in the order of the folder search:
/// byte by byte with ASCII letters taken as capitals (as the original
/// platform's file system orders names), names equal in that way by their
/// exact bytes.
bool NameSortsBefore(std::string_view one, std::string_view other);
