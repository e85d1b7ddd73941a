// A folder tree of many small files for the folder-walk benchmarks.
#pragma once

#include <string>

/// Makes, under the new folder `root`, `files` empty files spread over
/// folders of at most 1,000 files two levels deep, with one earlier output
/// (C1_ name) in each folder; raises when it cannot. The number of files a
/// walk with the default options takes is `files`.
void MakeFileTree(const std::string& root, int files);

/// Removes `root` and everything under it.
void RemoveFileTree(const std::string& root);
