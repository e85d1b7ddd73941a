// The files of a folder tree that a batch takes: the pattern, the names of
// earlier outputs, and the list's order.
#include "batch/FolderFiles.h"

#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

// The walk's options with a pattern and the choice of earlier outputs.
TFolderFilesOptions Options(const std::string& pattern, bool includeOutputs) {
    TFolderFilesOptions options;
    options.pattern = pattern;
    options.includeOutputs = includeOutputs;
    return options;
}

} // namespace

TEST(FolderFiles, EarlierOutputsAreLeftOutUnlessAskedFor) {
    TTempDir dir;
    MakeDir(dir / "sub");
    WriteBytes(dir / "a.txt", "a");
    WriteBytes(dir / "C1_a.txt", "a");
    WriteBytes(dir / "sub/C12_C1_b.txt", "b");
    // C0_ looks like an output prefix, but output numbers start at 1, so this file counts as an
    // ordinary input in both lists below.
    WriteBytes(dir / "sub/C0_b.txt", "b");

    EXPECT_EQ(FindFolderFiles(dir.Path(), {}).files,
              (std::vector<std::string>{dir / "a.txt", dir / "sub/C0_b.txt"}));
    // The order follows the whole path without regard to case: a, then C, then sub, and within sub
    // C0 before C12.
    EXPECT_EQ(FindFolderFiles(dir.Path(), Options("*", true)).files,
              (std::vector<std::string>{dir / "a.txt", dir / "C1_a.txt", dir / "sub/C0_b.txt",
                                        dir / "sub/C12_C1_b.txt"}));
}

TEST(FolderFiles, ThePatternMatchesFileNamesWithoutRegardToCase) {
    TTempDir dir;
    // A folder whose own name matches the pattern must not be listed, yet the walk still enters
    // it: inner.txt is one of the four files found with the empty pattern.
    MakeDir(dir / "x.dat");
    WriteBytes(dir / "x.dat/inner.txt", "");
    WriteBytes(dir / "ONE.DAT", "");
    WriteBytes(dir / "two.dat", "");
    WriteBytes(dir / "three.dat.bak", "");

    EXPECT_EQ(FindFolderFiles(dir.Path(), Options("*.dat", false)).files,
              (std::vector<std::string>{dir / "ONE.DAT", dir / "two.dat"}));
    EXPECT_EQ(FindFolderFiles(dir.Path(), Options("", false)).files.size(), 4u)
        << "empty takes all";
}

TEST(FolderFiles, FilesAreSortedWithoutRegardToCaseThenByTheirBytes) {
    TTempDir dir;
    // The underscore (5F) sorts before a (61) only if letters are compared in lower case; compared
    // in upper case it would follow C (43). B and b tie that way, so their bytes decide, 42 before
    // 62.
    for (const char* name : {"b", "B", "a", "C", "\xE9", "_"})
        WriteBytes(dir / name, "");

    EXPECT_EQ(FindFolderFiles(dir.Path(), {}).files,
              (std::vector<std::string>{dir / "_", dir / "a", dir / "B", dir / "b", dir / "C",
                                        dir / "\xE9"}));
}
