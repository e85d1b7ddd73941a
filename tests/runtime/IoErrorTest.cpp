// Input/output errors as the user meets them: real failures of the system,
// each checked against the code and the text the user is documented to see.
#include "runtime/IoError.h"
#include "runtime/FileDescriptor.h"

#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <cerrno>
#include <functional>
#include <ostream>
#include <string>

namespace {

struct TFailureCase {
    const char* name;
    std::function<void(const TTempDir&)> fail;
    int code;
    const char* message;
};

void PrintTo(const TFailureCase& failure, std::ostream* out) {
    *out << failure.name;
}

class IoErrorOfFailure : public testing::TestWithParam<TFailureCase> {};

TEST_P(IoErrorOfFailure, HasTheDocumentedCodeAndMessage) {
    TTempDir dir;
    WriteBytes(dir / "file", "x");
    MakeDir(dir / "folder");
    try {
        GetParam().fail(dir);
        ADD_FAILURE() << "no error raised";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.Code(), GetParam().code);
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

void WriteOneByte(TFileDescriptor file) {
    const char byte = 'x';
    file.WriteSome(&byte, 1);
}

const TFailureCase kFailures[] = {
    {"MissingFile", [](const TTempDir& dir) { TFileDescriptor::Open(dir / "missing", O_RDONLY); },
     2, "File not found"},
    {"MissingFileByRelativeName",
     [](const TTempDir&) { TFileDescriptor::Open("no-such-file-here.bin", O_RDONLY); }, 2,
     "File not found"},
    {"MissingFolderOnTheWay",
     [](const TTempDir& dir) { TFileDescriptor::Open(dir / "nowhere/missing", O_RDONLY); }, 3,
     "Invalid filename"},
    {"FileUsedAsFolder",
     [](const TTempDir& dir) { TFileDescriptor::Open(dir / "file/inner", O_RDONLY); }, 3,
     "Invalid filename"},
    {"FolderOpenedAsFile",
     [](const TTempDir& dir) { TFileDescriptor::Open(dir / "folder", O_WRONLY); }, 5,
     "File access denied"},
    {"FolderReadAsRegularFile",
     [](const TTempDir& dir) { TFileDescriptor::OpenRegularForReading(dir / "folder"); }, 5,
     "File access denied"},
    {"FullDevice",
     [](const TTempDir&) { WriteOneByte(TFileDescriptor::Open("/dev/full", O_WRONLY)); }, 101,
     "Disk full"},
    {"TakenName", [](const TTempDir& dir) { TFileDescriptor::CreateExclusive(dir / "file", 0600); },
     ioOtherSystemError, "I/O error 17"},
    {"ReadOfClosedFile",
     [](const TTempDir&) {
         char byte = 0;
         TFileDescriptor().Read(&byte, 1);
     },
     103, "I/O error 103"},
    {"WriteToClosedFile",
     [](const TTempDir&) {
         const char byte = 'x';
         TFileDescriptor().WriteSome(&byte, 1);
     },
     105, "I/O error 105"},
    // EBADF has no code of the program's own: the system's number is shown.
    {"WriteToFileOpenForReading",
     [](const TTempDir& dir) {
         const char byte = 'x';
         TFileDescriptor::Open(dir / "file", O_RDONLY).WriteSome(&byte, 1);
     },
     ioOtherSystemError, "I/O error 9"},
};

INSTANTIATE_TEST_SUITE_P(RealFailures, IoErrorOfFailure, testing::ValuesIn(kFailures),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(IoError, SystemErrorWithoutOwnCodeKeepsItsNumberApartFromTheCode) {
    // EIO is 5, as "File access denied" is: the user sees the number, and
    // the code says that it is the system's.
    const EInOutError error = IoErrorFromErrno(EIO, "/some/file");
    EXPECT_EQ(error.Code(), ioOtherSystemError);
    EXPECT_NE(error.Code(), ioAccessDenied);
    EXPECT_EQ(error.SystemError(), EIO);
    EXPECT_STREQ(error.what(), "I/O error 5");
    EXPECT_EQ(error.Reason(), "Input/output error");
}

TEST(IoError, MappedSystemErrorKeepsTheSystemsReason) {
    try {
        TFileDescriptor::Open("/dev/full", O_WRONLY).WriteAll("xy", 2);
        ADD_FAILURE() << "no error raised";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.SystemError(), ENOSPC);
        EXPECT_EQ(error.Reason(), "No space left on device");
    }
}

TEST(IoError, CodesTheSystemNeverGivesHaveTheirOwnTexts) {
    // Raised by the program's own checks (the integer syntax, a read that
    // must be whole), not mapped from a system error.
    EXPECT_STREQ(EInOutError(ioReadPastEnd).what(), "Read beyond end of file");
    EXPECT_STREQ(EInOutError(ioInvalidNumericInput).what(), "Invalid numeric input");
    EXPECT_STREQ(EInOutError(ioTooManyOpenFiles).what(), "Too many open files");
}

TEST(IoError, OnlyTheTakenNameErrorIsAlreadyExists) {
    TTempDir dir;
    WriteBytes(dir / "taken.log", "");
    try {
        TFileDescriptor::CreateExclusive(dir / "taken.log", 0600);
        ADD_FAILURE() << "no error raised";
    } catch (const EInOutError& error) {
        EXPECT_TRUE(IsAlreadyExists(error));
    }
    for (int code : {ioFileNotFound, ioInvalidFilename, ioTooManyOpenFiles, ioAccessDenied,
                     ioReadPastEnd, ioDiskFull, ioFileNotOpen, ioFileNotOpenForOutput})
        EXPECT_FALSE(IsAlreadyExists(EInOutError(code))) << code;
    // EEXIST's number as one of the program's own codes is not the system's error.
    EXPECT_FALSE(IsAlreadyExists(EInOutError(EEXIST)));
}

} // namespace
