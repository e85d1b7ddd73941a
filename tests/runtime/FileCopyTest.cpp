// Copying a file to a new name without ever replacing one.
#include "runtime/FileCopy.h"

#include "runtime/FileSystem.h"

#include "Files.h"
#include "IoErrorAssert.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Sorted because a folder lists its entries in no fixed order. Hidden names are included, so a
// part file left behind would show up in the comparisons.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names = FindFiles(folder + "*");
    std::sort(names.begin(), names.end());
    return names;
}

TEST(CopyFileNoReplace, CopiesEveryByteAndLeavesNothingElse) {
    TTempDir dir;
    std::string bytes(200000, '\0');
    // As 7 is odd, any 256 bytes in a row take every value once (0, 7, ... 252, 3, ...), zero
    // bytes and line ends among them.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    WriteBytes(dir / "from", bytes);
    MakeDir(dir / "to");

    EXPECT_TRUE(CopyFileNoReplace(dir / "from", dir / "to/copy"));

    EXPECT_EQ(ReadBytes(dir / "to/copy"), bytes);
    EXPECT_EQ(Entries(dir / "to/"), std::vector<std::string>{"copy"});
}

TEST(CopyFileNoReplace, LeavesAnExistingEntryAsItIs) {
    TTempDir dir;
    WriteBytes(dir / "from", "new");
    WriteBytes(dir / "file", "old");
    MakeDir(dir / "folder");

    // A name already taken is an answer, false, and not an error. A folder in the way counts the
    // same as a file.
    EXPECT_FALSE(CopyFileNoReplace(dir / "from", dir / "file"));
    EXPECT_FALSE(CopyFileNoReplace(dir / "from", dir / "folder"));

    EXPECT_EQ(ReadBytes(dir / "file"), "old");
    EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"file", "folder", "from"}));
}

TEST(CopyFileNoReplace, FailuresAreInputOutputErrorsAndLeaveNoPart) {
    TTempDir dir;
    WriteBytes(dir / "from", "bytes");
    MakeDir(dir / "folder");

    EXPECT_IO_ERROR(CopyFileNoReplace(dir / "missing", dir / "copy"), 2, "File not found");
    // A folder can't be the source of a copy; it is refused as access denied, not as missing.
    EXPECT_IO_ERROR(CopyFileNoReplace(dir / "folder", dir / "copy"), 5, "File access denied");
    // The source is fine here; the target's folder does not exist, which gives code 3 instead of
    // the 2 of a missing source.
    EXPECT_IO_ERROR(CopyFileNoReplace(dir / "from", dir / "nowhere/copy"), 3, "Invalid filename");

    // The same two entries as before the three failures: no target and no part file.
    EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"folder", "from"}));
}

TEST(WriteFileNoReplace, WritesTheBytesUnderTheNameAndNothingElse) {
    TTempDir dir;
    // The 14 bytes are the 13 characters written out, \0 among them, and the literal's own
    // terminator. Without the length the string would stop at the first zero byte.
    const std::string bytes = std::string("d\r\n$41=$61\r\n\0", 14);
    EXPECT_TRUE(WriteFileNoReplace(dir / "new.tbl", bytes));
    EXPECT_EQ(ReadBytes(dir / "new.tbl"), bytes);
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"new.tbl"});
}

TEST(WriteFileNoReplace, NeverReplacesAnEntryAndLeavesNoPart) {
    TTempDir dir;
    WriteBytes(dir / "file", "old");
    MakeDir(dir / "folder");
    EXPECT_FALSE(WriteFileNoReplace(dir / "file", "new"));
    EXPECT_FALSE(WriteFileNoReplace(dir / "folder", "new"));
    // False is kept for a taken name; a missing folder is a real failure and throws.
    EXPECT_IO_ERROR(WriteFileNoReplace(dir / "nowhere/new", "new"), 3, "Invalid filename");
    EXPECT_EQ(ReadBytes(dir / "file"), "old");
    EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"file", "folder"}));
}

// A made file is a file the user makes: its permission bits are 0666 less
// the umask, whichever way it was made.
TEST(MadeFiles, TakeTheUsualModeLessTheUmask) {
    TTempDir dir;
    WriteBytes(dir / "from", "bytes");
    // The masks should give 0644, 0640 and 0666. The file names carry the mask in decimal, as 022
    // becomes copy18, so the rounds do not meet each other's files.
    for (const mode_t mask : {mode_t{022}, mode_t{027}, mode_t{0}}) {
        // The umask belongs to the whole process, so it is changed just around the two calls that
        // make files.
        const mode_t saved = umask(mask);
        const bool copied = CopyFileNoReplace(dir / "from", dir / ("copy" + std::to_string(mask)));
        const bool written = WriteFileNoReplace(dir / ("new" + std::to_string(mask)), "bytes");
        // Restored before the assertion below, because a failing ASSERT returns from the test and
        // would leave the changed mask to the tests after it.
        umask(saved);
        ASSERT_TRUE(copied && written);
        for (const char* name : {"copy", "new"}) {
            struct stat info {};
            ASSERT_EQ(stat((dir / (name + std::to_string(mask))).c_str(), &info), 0);
            // st_mode also holds the kind of the file; 0777 leaves the permission bits.
            EXPECT_EQ(info.st_mode & 0777, 0666u & ~mask) << name << " under umask " << mask;
        }
    }
}

} // namespace
