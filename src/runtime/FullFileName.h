// A file name made absolute, as the lists and the session log hold names.
#pragma once

#include <string>

/// The current folder's full name; empty when it cannot be named.
std::string CurrentFolderName();

/// `name` with the folder `current` (a full name, as CurrentFolderName
/// gives it) before it and "." and ".." resolved by their text; links are
/// kept as named, as the window's file dialog keeps them. A plain name is
/// joined without a parse of its parts: a folder given with -r lists 100,000
/// of them (folder_walk_bench). A relative `name` stays as it is when
/// `current` is empty.
std::string FullFileName(const std::string& name, const std::string& current);

/// FullFileName against the current folder.
std::string FullFileName(const std::string& name);
