// The walk through a folder tree. It reads each folder once through its own
// descriptor (openat, fdopendir) and trusts the type that the listing gives
// for each entry, so that a tree of 100,000 files costs one stat only per
// link or per entry of a file system that gives no type (folder_walk_bench
// and list_add_bench --tree measure it).
#include "runtime/FolderTree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

enum class TKind { File, Folder, Other };

TKind KindOfMode(mode_t mode) {
    if (S_ISREG(mode))
        return TKind::File;
    if (S_ISDIR(mode))
        return TKind::Folder;
    return TKind::Other;
}

// What the entry `name` of the folder `dirFd` is; a link counts as the
// regular file it leads to, and as nothing else (a link to a folder is not
// followed).
TKind StatKind(int dirFd, const char* name, bool isLink) {
    struct stat info {};
    if (!isLink) {
        if (fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            return TKind::Other;
        if (!S_ISLNK(info.st_mode))
            return KindOfMode(info.st_mode);
    }
    if (fstatat(dirFd, name, &info, 0) != 0 || !S_ISREG(info.st_mode))
        return TKind::Other;
    return TKind::File;
}

bool IsDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

std::string ReasonOf(int error) {
    char buffer[256];
    return strerror_r(error, buffer, sizeof buffer);
}

class TWalker {
public:
    TWalker(const TFileNameFilter& wanted, const std::function<void(const std::string&)>& before,
            TFolderTree& tree)
        : m_Wanted(wanted), m_Before(before), m_Tree(tree) {}

    // Enters the folder `name` of `parentFd` (AT_FDCWD for the root), whose
    // full name is `folder`. Links are followed only for the root.
    void Enter(int parentFd, const std::string& name, const std::string& folder, bool root) {
        if (m_Before)
            m_Before(folder);
        // A folder that may be listed but not searched would give names
        // that cannot be opened.
        if (faccessat(parentFd, name.c_str(), X_OK, AT_EACCESS) != 0) {
            Problem(folder, errno);
            return;
        }
        const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (root ? 0 : O_NOFOLLOW);
        const int fd = openat(parentFd, name.c_str(), flags);
        if (fd < 0) {
            Problem(folder, errno);
            return;
        }
        DIR* dir = fdopendir(fd);
        if (dir == nullptr) {
            Problem(folder, errno);
            close(fd);
            return;
        }
        Walk(dir, folder);
        closedir(dir);
    }

private:
    void Walk(DIR* dir, const std::string& folder) {
        const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
        const int fd = dirfd(dir);
        std::vector<std::string> subfolders;
        for (;;) {
            errno = 0;
            const dirent* entry = readdir(dir);
            if (entry == nullptr) {
                if (errno != 0)
                    Problem(folder, errno);
                break;
            }
            const char* name = entry->d_name;
            if (IsDotOrDotDot(name))
                continue;
            TKind kind = TKind::Other;
            switch (entry->d_type) {
            case DT_REG:
                kind = TKind::File;
                break;
            case DT_DIR:
                kind = TKind::Folder;
                break;
            case DT_LNK:
                // Asked about only when its name is wanted: the stat is the
                // cost.
                if (m_Wanted(name))
                    kind = StatKind(fd, name, true);
                break;
            case DT_UNKNOWN:
                kind = StatKind(fd, name, false);
                break;
            default:
                break;
            }
            if (kind == TKind::File && m_Wanted(name))
                m_Tree.files.push_back(prefix + name);
            else if (kind == TKind::Folder)
                subfolders.emplace_back(name);
        }
        for (const std::string& subfolder : subfolders)
            Enter(fd, subfolder, prefix + subfolder, false);
    }

    void Problem(const std::string& folder, int error) {
        m_Tree.problems.push_back({folder, ReasonOf(error)});
    }

    const TFileNameFilter& m_Wanted;
    const std::function<void(const std::string&)>& m_Before;
    TFolderTree& m_Tree;
};

} // namespace

TFolderTree WalkFolderTree(const std::string& root, const TFileNameFilter& wanted,
                           const std::function<void(const std::string&)>& beforeFolder) {
    TFolderTree tree;
    TWalker(wanted, beforeFolder, tree).Enter(AT_FDCWD, root, root, true);
    return tree;
}
