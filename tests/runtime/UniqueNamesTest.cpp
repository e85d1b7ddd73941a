// New files and folders under unique names, and names given without
// replacing an entry.
#include "runtime/UniqueNames.h"

#include "runtime/FileSystem.h"

#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <set>
#include <string>

namespace {

// Works in a fresh temporary folder and checks the results on the disk itself. Unique names come
// from a pattern ending in XXXXXX, whose fixed front part must stay, and the entry must exist by
// the time the call returns. The last test covers giving a name that may already be taken.
TEST(CreateUniqueFolder, MakesANewFolderEachTimeWithTheModeLessTheUmask) {
    TTempDir dir;
    // The umask belongs to the whole process, so the old one is put back before any check can end
    // the test. With 022, the mode 0777 becomes 0755.
    const mode_t saved = umask(022);
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i)
        names.insert(CreateUniqueFolder(dir / ".made.XXXXXX", 0777));
    umask(saved);

    EXPECT_EQ(names.size(), 20u);
    for (const std::string& name : names) {
        EXPECT_EQ(name.rfind(dir / ".made.", 0), 0u) << name;
        struct stat info {};
        ASSERT_EQ(stat(name.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0755u);
    }
}

TEST(CreateUniqueFile, NamesTheFileItMade) {
    TTempDir dir;
    std::string name = dir / "f.XXXXXX";
    // The string goes in as the pattern and comes back as the real name, so it must be a variable.
    TFileDescriptor file = CreateUniqueFile(name, 0600);
    file.WriteAll("ab", 2);
    file.Close();
    EXPECT_NE(name, dir / "f.XXXXXX");
    EXPECT_EQ(ReadBytes(name), "ab");
}

TEST(RenameNoReplace, GivesAFreeNameAndNeverTakesAnExistingOne) {
    TTempDir dir;
    MakeDir(dir / "new/inside");
    MakeDir(dir / "empty");
    WriteBytes(dir / "file", "");

    // An empty folder is the telling case, because plain rename() would replace it with the other
    // folder.
    EXPECT_EQ(RenameNoReplace(dir / "new", dir / "empty"), EEXIST);
    EXPECT_EQ(RenameNoReplace(dir / "new", dir / "file"), EEXIST);
    EXPECT_TRUE(Exists(dir / "new/inside"));
    EXPECT_EQ(RenameNoReplace(dir / "new", dir / "free"), 0);
    EXPECT_TRUE(Exists(dir / "free/inside"));
    EXPECT_FALSE(Exists(dir / "new"));
}

} // namespace
