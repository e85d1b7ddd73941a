/*
 * Fills a new tree folder by folder with empty files until the requested count is reached, and
 * deletes such a tree again.
 */
#include "FileTree.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

void MakeFileTree(const std::string& root, int files) {
    namespace fs = std::filesystem;
    constexpr int kPerFolder = 1000;
    fs::create_directory(root);
    for (int made = 0, folder = 0; made < files; ++folder) {
        // Ten folders share a part: folder 23 lands in part2/folder23.
        const std::string path =
            root + "/part" + std::to_string(folder / 10) + "/folder" + std::to_string(folder);
        fs::create_directories(path);
        for (int i = 0; i < kPerFolder && made < files; ++i, ++made)
            std::ofstream(path + "/File" + std::to_string(i) + ".dat");
        std::ofstream(path + "/C1_File0.dat");
        // A stream that cannot open its file does not throw, hence this look on disk.
        if (!fs::exists(path + "/C1_File0.dat"))
            throw std::runtime_error("cannot make the tree in " + root);
    }
}

void RemoveFileTree(const std::string& root) {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}
