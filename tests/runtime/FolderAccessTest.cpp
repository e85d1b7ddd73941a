// Whether a folder may be written, and folders made with their parents where
// a failure is told with its reason.
#include "runtime/FolderAccess.h"

#include "Files.h"
#include "IoErrorAssert.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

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
    CreateDirsOrThrow(dir / "a/b/c/", 0700);
    EXPECT_TRUE(Exists(dir / "a/b/c"));
    CreateDirsOrThrow(dir / "a/b/c", 0700);
    CreateDirsOrThrow("/", 0700);
}

TEST(CreateDirsOrThrow, AFileInTheWayIsAnInvalidFilename) {
    TTempDir dir;
    WriteBytes(dir / "file", "");
    EXPECT_IO_ERROR(CreateDirsOrThrow(dir / "file/sub/", 0700), 3, "Invalid filename");
    EXPECT_IO_ERROR(CreateDirsOrThrow(dir / "file", 0700), 3, "Invalid filename");
}

} // namespace
