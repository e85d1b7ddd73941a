// File and folder tests, folder creation, the folder search and the parts of
// a file name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// True when an entry `path` exists and is not a folder.
bool FileExists(const std::string& path);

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
