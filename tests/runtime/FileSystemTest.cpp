// File and folder tests, the parts of a name, and the folder search.
#include "runtime/FileSystem.h"

#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

TEST(FileSystem, AFolderIsNoFile) {
    TTempDir dir;
    WriteBytes(dir / "file", "");
    MakeDir(dir / "folder");
    EXPECT_TRUE(FileExists(dir / "file"));
    EXPECT_FALSE(DirectoryExists(dir / "file"));
    EXPECT_FALSE(FileExists(dir / "folder"));
    EXPECT_TRUE(DirectoryExists(dir / "folder"));
    EXPECT_TRUE(DirectoryExists(dir / "folder/"));
    EXPECT_FALSE(FileExists(dir / "missing"));
    EXPECT_FALSE(DirectoryExists(dir / "missing"));
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(DirectoryExists(""));
}

TEST(FileSystem, CreateDirReportsItsOutcome) {
    TTempDir dir;
    EXPECT_TRUE(CreateDir(dir / "new"));
    EXPECT_TRUE(DirectoryExists(dir / "new"));
    EXPECT_FALSE(CreateDir(dir / "new"));
    EXPECT_FALSE(CreateDir(dir / "missing/new"));
}

TEST(FileSystem, NamePartsSplitAtTheLastSlash) {
    const struct {
        const char* path;
        const char* folder;
        const char* name;
    } cases[] = {
        {"/a/b/c.txt", "/a/b/", "c.txt"}, {"c.txt", "", "c.txt"},     {"/c.txt", "/", "c.txt"},
        {"/a/b/", "/a/b/", ""},           {"C:x.txt", "", "C:x.txt"}, {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractFilePath(c.path), c.folder) << c.path;
        EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
    }
}

TEST(FileSystem, PatternsMatchStarsAndIgnoreAsciiCase) {
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"a.tbl", "*.tbl", true},
        {"A.TBL", "*.tbl", true},
        {".tbl", "*.tbl", true},
        {"a.tbl.bak", "*.tbl", false},
        {"a.tb", "*.tbl", false},
        {"x.tbl.tbl", "*.tbl", true},
        {"10000001.log", "*.log", true},
        {"abc", "a*c", true},
        {"ac", "a*c", true},
        {"abcbd", "a*b*d", true},
        {"abcbe", "a*b*d", false},
        {"anything", "*", true},
        {"", "*", true},
        {"\xc4.tbl", "\xe4.tbl", false},
        {"exact", "exact", true},
        {"exact", "exac", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST(FileSystem, FindFilesListsEveryKindOfMatchingEntryInListingOrder) {
    TTempDir dir;
    WriteBytes(dir / "b.tbl", "");
    WriteBytes(dir / "A.TBL", "");
    WriteBytes(dir / ".hidden.tbl", "");
    WriteBytes(dir / "notes.txt", "");
    MakeDir(dir / "folder.tbl");
    std::filesystem::create_symlink("nowhere", dir / "dangling.tbl");

    std::vector<std::string> listing;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        std::string name = entry.path().filename().string();
        if (name != "notes.txt")
            listing.push_back(name);
    }
    EXPECT_EQ(FindFiles(dir / "*.tbl"), listing);
    EXPECT_EQ(listing.size(), 5u);
}

TEST(FileSystem, FindFilesInAMissingFolderFindsNothing) {
    TTempDir dir;
    EXPECT_TRUE(FindFiles(dir / "missing/*.tbl").empty());
    EXPECT_TRUE(FindFiles(dir / "*.tbl").empty());
}
