// The terminal's facts on descriptors that are no terminal, and whole writes.
#include "runtime/Terminal.h"

#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace {

// Checks the answers for descriptors that are no terminal, a width of 0 among them, and that
// WriteAll delivers a whole text or returns false. The tests open and close the descriptors
// themselves.
TEST(Terminal, FileAndPipeAreNoTerminalAndHaveNoWidth) {
    TTempDir dir;
    WriteBytes(dir / "file", "");
    const int file = open((dir / "file").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    for (int fd : {file, pipeEnds[0], pipeEnds[1]}) {
        EXPECT_FALSE(IsTerminal(fd)) << fd;
        EXPECT_EQ(TerminalWidth(fd), 0u) << fd;
    }
    close(file);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
}

TEST(Terminal, WriteAllWritesEveryByte) {
    TTempDir dir;
    // One write call may take less than it is given, so a long text is compared in full
    // afterwards.
    const std::string text(100'000, 'x');
    const int fd = open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(WriteAll(fd, text));
    close(fd);
    EXPECT_EQ(ReadBytes(dir / "out"), text);
}

TEST(Terminal, WriteAllSaysWhenNothingMoreIsTaken) {
    // This device opens normally but refuses each write as if the disk were full, so the failure
    // comes from the writing itself. The descriptor -1 below fails as not open.
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    EXPECT_FALSE(WriteAll(full, "x"));
    close(full);
    EXPECT_FALSE(WriteAll(-1, "x"));
}

} // namespace
