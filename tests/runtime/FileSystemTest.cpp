// File and folder tests, the parts of a name, and the folder search.
#include "runtime/FileSystem.h"
#include "runtime/IoError.h"

#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

// Checks the file system functions against real entries in a temporary folder that each disk test
// makes for itself, and the name functions on tables of plain text. The rules for matching and
// ordering names are tested twice, alone on pairs of names and again in the lists that FindFiles
// returns, so the two must stay in step. Ordinary failures are told by a false or empty result,
// while ExchangeNames also throws when a name is missing.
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

// False covers both a folder that is already there and a missing parent: CreateDir makes one level
// and no parents. A caller that accepts an existing folder has to ask DirectoryExists as well.
TEST(FileSystem, CreateDirReportsItsOutcome) {
    TTempDir dir;
    EXPECT_TRUE(CreateDir(dir / "new"));
    EXPECT_TRUE(DirectoryExists(dir / "new"));
    EXPECT_FALSE(CreateDir(dir / "new"));
    EXPECT_FALSE(CreateDir(dir / "missing/new"));
}

// The folder part keeps its final slash, so folder and name joined give the path back: "/a/b/" and
// "c.txt" make "/a/b/c.txt". A colon splits nothing, which leaves "C:x.txt" whole as a name.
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

// The pattern must cover the whole name, so "a.tbl.bak" fails "*.tbl". A star may stand for
// nothing, and it must be able to take more after a first fit: in "x.tbl.tbl" it has to swallow
// "x.tbl" before the rest matches. The bytes C4 and E4 differ by 0x20, just as "A" and "a" do, yet
// must stay different because folding stops at ASCII.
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

TEST(FileSystem, FindFilesListsEveryKindOfMatchingEntryInOrderIgnoringCase) {
    TTempDir dir;
    // Made in an order that neither the listing nor its reverse sorts.
    WriteBytes(dir / "b.tbl", "");
    // Upper case in the name and in the ending shows that case affects neither the match nor the
    // order: "A.TBL" comes before "b.tbl" and "c.TBL" after it.
    WriteBytes(dir / "A.TBL", "");
    WriteBytes(dir / "c.TBL", "");
    WriteBytes(dir / ".hidden.tbl", "");
    WriteBytes(dir / "notes.txt", "");
    MakeDir(dir / "folder.tbl");
    // The link's target does not exist, so a search that looked through links would lose this
    // entry.
    std::filesystem::create_symlink("nowhere", dir / "dangling.tbl");

    // The results are bare names without the folder, and "notes.txt" is the one entry left out.
    EXPECT_EQ(FindFiles(dir / "*.tbl"),
              (std::vector<std::string>{".hidden.tbl", "A.TBL", "b.tbl", "c.TBL", "dangling.tbl",
                                        "folder.tbl"}));
}

TEST(FileSystem, FindFilesSortsAFolderOfManyNamesWhateverTheListingOrder) {
    TTempDir dir;
    std::vector<std::string> expected;
    for (int i = 0; i < 500; ++i) {
        // Room for any int, so that the compiler sees no cut name.
        char name[32];
        // The first letter alternates between "t" and "T", so a plain byte order would put all the
        // capitals first. Ignoring case, the number decides: "t000.tbl", "T001.tbl", "t002.tbl".
        std::snprintf(name, sizeof name, "%c%03d.tbl", i % 2 == 0 ? 't' : 'T', i);
        expected.push_back(name);
    }
    // 337 and 500 share no factor, so the step reaches each index once, in a scattered order: 0,
    // 337, 174, 11 and so on. Another number of names needs a step that shares no factor with it.
    for (std::size_t i = 0; i < expected.size(); ++i)
        WriteBytes(dir / expected[(i * 337) % expected.size()], "");
    EXPECT_EQ(FindFiles(dir / "*.tbl"), expected);
}

namespace {

struct TNameOrderCase {
    const char* one;
    const char* other;
    bool before;
};

// GoogleTest finds this function through the type's namespace, so it must stay beside the type; a
// failing case is then shown by its two names.
void PrintTo(const TNameOrderCase& c, std::ostream* out) {
    *out << c.one << " < " << c.other;
}

class NameOrder : public testing::TestWithParam<TNameOrderCase> {};

} // namespace

// Two equal names give false in either order, as std::sort demands of a comparison. Capitals
// decide first: "a" counts as 0x41 and so precedes "B", 0x42, although its own byte is 0x61.
TEST_P(NameOrder, ComparesLettersAsCapitalsThenByExactBytes) {
    EXPECT_EQ(NameSortsBefore(GetParam().one, GetParam().other), GetParam().before);
}

INSTANTIATE_TEST_SUITE_P(
    FileSystem, NameOrder,
    testing::Values(TNameOrderCase{"a.tbl", "B.tbl", true}, TNameOrderCase{"B.tbl", "a.tbl", false},
                    TNameOrderCase{"abc", "ABD", true}, TNameOrderCase{"ab", "AB.tbl", true},
                    // Letters are compared as capitals, so "_" follows them.
                    TNameOrderCase{"ab.tbl", "a_b.tbl", true},
                    TNameOrderCase{"a_b.tbl", "ab.tbl", false},
                    // Equal but for case: capitals first, by their bytes.
                    TNameOrderCase{"A.tbl", "a.tbl", true}, TNameOrderCase{"a.tbl", "A.tbl", false},
                    TNameOrderCase{"same", "same", false},
                    // Bytes past ASCII sort after it, unsigned.
                    TNameOrderCase{"z.tbl", "\xe9.tbl", true}));

TEST(FileSystem, FindFilesInAMissingFolderFindsNothing) {
    TTempDir dir;
    EXPECT_TRUE(FindFiles(dir / "missing/*.tbl").empty());
    // An existing folder without a match gives the same empty list as a missing one, so callers
    // cannot tell the two apart by the result.
    EXPECT_TRUE(FindFiles(dir / "*.tbl").empty());
}

TEST(FileSystem, ExchangeNamesSwapsTwoEntriesAndAMissingOneIsAnError) {
    TTempDir dir;
    const std::string one = dir / "one";
    const std::string other = dir / "other";
    WriteBytes(one, "first");
    WriteBytes(other, "");
    // A file system that cannot exchange names leaves them as they were.
    if (!ExchangeNames(one, other)) {
        EXPECT_EQ(ReadBytes(one), "first");
        EXPECT_EQ(ReadBytes(other), "");
        // The skip also leaves the test here, so the checks below run only where the exchange took
        // place.
        GTEST_SKIP() << "the test folder's file system does not exchange names";
    }
    EXPECT_EQ(ReadBytes(one), "");
    EXPECT_EQ(ReadBytes(other), "first");

    try {
        ExchangeNames(dir / "missing", other);
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.SystemError(), ENOENT);
    }
    // The failed exchange must leave the entry that does exist untouched.
    EXPECT_EQ(ReadBytes(other), "first");
}
