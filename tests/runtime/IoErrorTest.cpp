// Input/output error codes, their messages and the mapping of system errors.
#include "runtime/IoError.h"

#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(IoError, MessagesComeFromTheCode) {
    const std::pair<int, const char*> cases[] = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {101, "Disk full"},
        {106, "Invalid numeric input"},
        {103, "I/O error 103"},
        {105, "I/O error 105"},
        {17, "I/O error 17"},
        {0, "I/O error 0"},
    };
    for (const auto& [code, message] : cases) {
        EInOutError error(code);
        EXPECT_EQ(error.Code(), code);
        EXPECT_STREQ(error.what(), message);
    }
}

TEST(IoError, SystemErrorsMapOntoTheProgramsCodes) {
    TTempDir dir;
    const std::string inExistingFolder = dir / "missing.txt";
    const std::string inMissingFolder = dir / "nowhere/missing.txt";
    const std::pair<int, int> cases[] = {
        {ENOTDIR, 3},  {ENAMETOOLONG, 3}, {EMFILE, 4},      {ENFILE, 4},  {EACCES, 5},
        {EPERM, 5},    {EISDIR, 5},       {EROFS, 5},       {ETXTBSY, 5}, {ENOSPC, 101},
        {EDQUOT, 101}, {EIO, EIO},        {EEXIST, EEXIST},
    };
    for (const auto& [error, code] : cases)
        EXPECT_EQ(IoErrorFromErrno(error, inExistingFolder).Code(), code) << error;
    EXPECT_EQ(IoErrorFromErrno(ENOENT, inExistingFolder).Code(), 2);
    EXPECT_EQ(IoErrorFromErrno(ENOENT, "relative-name").Code(), 2);
    EXPECT_EQ(IoErrorFromErrno(ENOENT, inMissingFolder).Code(), 3);
    EXPECT_STREQ(IoErrorFromErrno(EIO, inExistingFolder).what(), "I/O error 5");
    EXPECT_STREQ(IoErrorFromErrno(ENOSPC, inExistingFolder).what(), "Disk full");
    EXPECT_STREQ(IoErrorFromErrno(ENOENT, inMissingFolder).what(), "Invalid filename");
}

TEST(IoError, OnlyTheTakenNameErrorIsAlreadyExists) {
    EXPECT_TRUE(IsAlreadyExists(IoErrorFromErrno(EEXIST, "taken.log")));
    for (int code : {ioFileNotFound, ioInvalidFilename, ioTooManyOpenFiles, ioAccessDenied,
                     ioReadPastEnd, ioDiskFull, ioFileNotOpen, ioFileNotOpenForOutput})
        EXPECT_FALSE(IsAlreadyExists(EInOutError(code))) << code;
}
