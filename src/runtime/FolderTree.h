// The walk through a folder tree: every regular file under a folder, without
// following links to folders, with the folders that could not be read.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// A folder of the tree that could not be read, and the system's reason.
struct TFolderProblem {
    std::string folder;
    std::string reason;
};

/// What a walk found.
struct TFolderTree {
    /// The full names of the files, in the order the folders list them.
    std::vector<std::string> files;
    /// The folders whose files are missing from `files`, in the walk's order.
    std::vector<TFolderProblem> problems;
};

/// Decides by a file's name (without folder) whether the walk takes it.
using TFileNameFilter = std::function<bool(std::string_view name)>;

/// Walks the folder `root` and every folder below it. It takes each regular
/// file, and each link to a regular file (named as the link), whose name
/// `wanted` accepts; names keep their exact bytes. Links to folders are not
/// followed (a link that leads back up the tree makes no loop), though
/// `root` itself may be one; FIFOs, devices, sockets and broken links are
/// left out. A folder that cannot be opened or searched, or that vanishes
/// before it is read, becomes a problem and the walk goes on with the rest.
/// `beforeFolder`, when set, is called with each folder's full name just
/// before it is opened (tests remove folders there).
TFolderTree WalkFolderTree(const std::string& root, const TFileNameFilter& wanted,
                           const std::function<void(const std::string&)>& beforeFolder = {});
