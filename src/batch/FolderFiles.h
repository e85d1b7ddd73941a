// The files of a folder tree that a batch takes: names that match a pattern,
// without the converted copies of earlier runs unless they are asked for.
// Both front ends list a folder this way.
#pragma once

#include "batch/FindPattern.h"
#include "batch/OutputName.h"
#include "runtime/FolderTree.h"

#include <string>
#include <string_view>

/// Which files of a tree are taken.
struct TFolderFilesOptions {
    /// Matched against each file name as the folder search does ("*" any
    /// run of characters, ASCII letters without regard to case); empty
    /// takes every file.
    std::string pattern = "*";
    /// Takes the names of earlier outputs too.
    bool includeOutputs = false;
    /// A folder whose files are left out, as a full name ending in "/":
    /// the output folder of a run, which may stand inside the tree.
    std::string skipFolder = {};
    /// find -iname patterns that a file must also pass.
    TFindPatterns findPatterns = {};
};

/// The regular files under `folder` (see WalkFolderTree) that `options`
/// take, sorted as the list of files sorts them: ASCII letters without
/// regard to case first, then by their bytes; the problems sorted alike.
TFolderTree FindFolderFiles(const std::string& folder, const TFolderFilesOptions& options,
                            const std::function<void(const std::string&)>& beforeFolder = {});
