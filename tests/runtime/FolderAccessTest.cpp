// Whether a folder may be written, folders made with their parents where a
// failure is told with its reason, the account's home folder, and file names
// from a command line.
#include "runtime/FolderAccess.h"

#include "runtime/FileSystem.h"
#include "runtime/UserAccount.h"

#include "Files.h"
#include "IoErrorAssert.h"
#include "TempDir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Checks the folder questions that answer with true or false, and the calls that throw instead.
// For the throwing calls both the error code and the whole message are compared, so the wording is
// part of what is kept: it names the folder at fault and ends with the system's reason. Code 2
// stands with a missing folder and code 3 with a file where a folder is needed.
TEST(DirectoryWritable, OnlyAnExistingFolderThatMayBeWritten) {
    TTempDir dir;
    WriteBytes(dir / "file", "");
    EXPECT_TRUE(DirectoryWritable(dir.Path()));
    EXPECT_FALSE(DirectoryWritable(dir / "missing/"));
    EXPECT_FALSE(DirectoryWritable(dir / "file"));
    EXPECT_FALSE(DirectoryWritable(""));
}

TEST(CreateDirsOrThrow, MakesTheMissingParentsAndAcceptsAnExistingFolder) {
    TTempDir dir;
    // The same folder is asked for with and without its final slash, and the second call must be
    // content with what the first one made. The root has no parent to make and exists already.
    CreateDirsOrThrow(dir / "a/b/c/", 0700);
    EXPECT_TRUE(Exists(dir / "a/b/c"));
    CreateDirsOrThrow(dir / "a/b/c", 0700);
    CreateDirsOrThrow("/", 0700);
}

TEST(CreateDirsOrThrow, AFileInTheWayIsAnInvalidFilenameNamingTheFolder) {
    TTempDir dir;
    WriteBytes(dir / "file", "");
    // Both calls expect this one text: for "file/sub/" the message names "file", the part that
    // stops the work, and not the folder asked for.
    const std::string message = "Cannot make the folder " + dir.Path() + "file: Not a directory";
    EXPECT_IO_ERROR(CreateDirsOrThrow(dir / "file/sub/", 0700), 3, message.c_str());
    EXPECT_IO_ERROR(CreateDirsOrThrow(dir / "file", 0700), 3, message.c_str());
}

TEST(CheckFolderExists, NamesTheFolderAndTheReason) {
    TTempDir dir;
    WriteBytes(dir / "file", "");
    // Success has no result to compare; an error thrown here would fail the test.
    CheckFolderExists(dir.Path());
    EXPECT_IO_ERROR(
        CheckFolderExists(dir / "missing/"), 2,
        ("Cannot use the folder " + dir.Path() + "missing/: No such file or directory").c_str());
    EXPECT_IO_ERROR(CheckFolderExists(dir / "file"), 3,
                    ("Cannot use the folder " + dir.Path() + "file: Not a directory").c_str());
}

TEST(AccountHomeFolder, IsTheAbsoluteHomeOfTheRunningUser) {
    const std::string home = AccountHomeFolder();
    ASSERT_FALSE(home.empty()) << "the user running the tests has an entry";
    EXPECT_EQ(home.front(), '/');
}

TEST(RegularFileExists, OnlyAnExistingRegularFileOrALinkToOne) {
    TTempDir dir;
    WriteBytes(dir / "file", "");
    ASSERT_EQ(symlink((dir / "file").c_str(), (dir / "link").c_str()), 0);
    // A pipe exists but is no regular file, so a mere test for existence would wrongly accept it.
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    EXPECT_TRUE(RegularFileExists(dir / "file"));
    EXPECT_TRUE(RegularFileExists(dir / "link"));
    EXPECT_FALSE(RegularFileExists(dir / "pipe"));
    EXPECT_FALSE(RegularFileExists(dir.Path()));
    EXPECT_FALSE(RegularFileExists(dir / "missing"));
    EXPECT_FALSE(RegularFileExists(""));
}

} // namespace
