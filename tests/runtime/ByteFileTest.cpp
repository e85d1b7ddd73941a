// Byte files: block reads and writes, the size, and the errors of each.
#include "runtime/ByteFile.h"

#include "Files.h"
#include "IoErrorAssert.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(ByteFile, WritesAndReadsBackBlocks) {
    TTempDir dir;
    TByteFile output = TByteFile::Create(dir / "f.bin");
    // The block holds a zero byte and a line end; both must pass unchanged, so the length is given
    // and not taken from the string.
    EXPECT_EQ(output.WritePart("abc\0\r\n", 6), 6u);
    EXPECT_EQ(output.Size(), 6);
    output.Close();

    TByteFile input = TByteFile::OpenRead(dir / "f.bin");
    char bytes[16] = {};
    EXPECT_EQ(input.Read(bytes, 4), 4u);
    EXPECT_EQ(input.Read(bytes + 4, sizeof bytes), 2u);
    // The end of the file is a count of 0, not an error.
    EXPECT_EQ(input.Read(bytes, sizeof bytes), 0u);
    EXPECT_EQ(std::string(bytes, 6), std::string("abc\0\r\n", 6));
    input.Close();
}

TEST(ByteFile, CreateEmptiesAnExistingFile) {
    TTempDir dir;
    WriteBytes(dir / "f.bin", "old content");
    // Nothing is written in between, so Create alone must have emptied the file.
    TByteFile::Create(dir / "f.bin").Close();
    EXPECT_EQ(ReadBytes(dir / "f.bin"), "");
}

TEST(ByteFile, RewriteOverwritesFromTheStartAndTruncateCuts) {
    TTempDir dir;
    WriteBytes(dir / "f.bin", "0123456789");
    TByteFile file = TByteFile::OpenRewrite(dir / "f.bin");
    EXPECT_EQ(file.WritePart("ab", 2), 2u);
    // Opening for rewriting does not shorten the file: after "ab" it holds ab23456789, still 10
    // bytes, until Truncate cuts it.
    EXPECT_EQ(file.Size(), 10);
    file.Truncate(2);
    file.Close();
    EXPECT_EQ(ReadBytes(dir / "f.bin"), "ab");
}

TEST(ByteFile, RewriteCreatesAMissingFile) {
    TTempDir dir;
    TByteFile::OpenRewrite(dir / "new.bin").Close();
    EXPECT_EQ(ReadBytes(dir / "new.bin"), "");
}

TEST(ByteFile, OpeningAMissingFileIsFileNotFound) {
    TTempDir dir;
    EXPECT_IO_ERROR(TByteFile::OpenRead(dir / "none.bin"), 2, "File not found");
}

TEST(ByteFile, CreatingInAMissingFolderIsInvalidFilename) {
    TTempDir dir;
    // Create makes the file itself, so what is missing can be the folder alone. That is why the
    // code is 3 here and not 2.
    EXPECT_IO_ERROR(TByteFile::Create(dir / "missing/f.bin"), 3, "Invalid filename");
}

TEST(ByteFile, WritingToAFullDiskIsDiskFull) {
    // On Linux this device can be opened like a file but fails writes as a full disk does.
    TByteFile output = TByteFile::Create("/dev/full");
    EXPECT_IO_ERROR(output.WritePart("x", 1), 101, "Disk full");
}

TEST(ByteFile, ClosingTwiceIsFileNotOpen) {
    TTempDir dir;
    TByteFile output = TByteFile::Create(dir / "f.bin");
    output.Close();
    // A closed file holds no descriptor: closing and reading then report 103, writing reports 105.
    EXPECT_IO_ERROR(output.Close(), 103, "I/O error 103");
    char byte = 0;
    EXPECT_IO_ERROR(output.Read(&byte, 1), 103, "I/O error 103");
    EXPECT_IO_ERROR(output.WritePart(&byte, 1), 105, "I/O error 105");
}

} // namespace
