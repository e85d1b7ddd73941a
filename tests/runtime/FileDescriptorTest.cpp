// The descriptor under text and byte files: interrupted calls repeated,
// reads at a position, whole writes, what is left after a move, and the
// files that opening for reading refuses.
#include "runtime/FileDescriptor.h"
#include "runtime/RetriedOnInterrupt.h"

#include "Files.h"
#include "IoErrorAssert.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <utility>

namespace {

// A system call that a signal interrupts `interruptions` times before it
// returns `result`, failing with `error` when that is negative.
struct TInterruptedCall {
    int interruptions;
    int result;
    int error;
    int calls = 0;

    int operator()() {
        ++calls;
        // The counter has already been raised, so with 3 interruptions calls 1 to 3 fail and call
        // 4 gives the result.
        if (calls <= interruptions) {
            errno = EINTR;
            return -1;
        }
        // Clears the EINTR of earlier calls on success, so that errno tells of this call.
        errno = result < 0 ? error : 0;
        return result;
    }
};

TEST(FileDescriptor, CallInterruptedBySignalIsRepeatedUntilItEnds) {
    TInterruptedCall call{3, 7, 0};
    // Passed by reference so that the calls are counted in this object and not in a copy.
    EXPECT_EQ(RetriedOnInterrupt(std::ref(call)), 7);
    EXPECT_EQ(call.calls, 4);
}

TEST(FileDescriptor, CallThatFailsOtherwiseIsNotRepeated) {
    TInterruptedCall call{1, -1, EIO};
    EXPECT_EQ(RetriedOnInterrupt(std::ref(call)), -1);
    EXPECT_EQ(errno, EIO);
    // One call was interrupted and repeated; the second failed with EIO, which ends the repeating
    // and leaves errno for the caller.
    EXPECT_EQ(call.calls, 2);
}

TEST(FileDescriptor, ReadAtLeavesThePositionWhereItWas) {
    TTempDir dir;
    WriteBytes(dir / "f.bin", "0123456789");
    TFileDescriptor file = TFileDescriptor::OpenRegularForReading(dir / "f.bin");
    char bytes[4] = {};
    // Four bytes are asked for at position 8 of 10, so the count is cut to the two that are left.
    EXPECT_EQ(file.ReadAt(bytes, sizeof bytes, 8), 2u);
    EXPECT_EQ(std::string(bytes, 2), "89");
    // Starts at byte 0: ReadAt has its own position and does not move the one that Read uses.
    EXPECT_EQ(file.Read(bytes, sizeof bytes), 4u);
    EXPECT_EQ(std::string(bytes, 4), "0123");
}

TEST(FileDescriptor, WriteAllWritesEveryByteAndSeekToEndAppends) {
    TTempDir dir;
    const std::string block(1 << 20, 'b');
    TFileDescriptor file = TFileDescriptor::Open(dir / "f.bin", O_RDWR | O_CREAT);
    file.WriteAll(block.data(), block.size());
    file.Truncate(3);
    // Truncate does not move the position, which is still at 1 MiB. Without this step the "e"
    // would land there, behind a gap of zero bytes, and the size would be 1048577 instead of 4.
    file.SeekToEnd();
    file.WriteAll("e", 1);
    EXPECT_EQ(file.Size(), 4);
    file.Close();
    EXPECT_EQ(ReadBytes(dir / "f.bin"), "bbbe");
}

TEST(FileDescriptor, SeekToEndGivesTheSize) {
    TTempDir dir;
    WriteBytes(dir / "f.bin", "0123456789");
    TFileDescriptor file = TFileDescriptor::Open(dir / "f.bin", O_RDWR);
    // The new position, counted from the start, is the size. The write that follows depends on it
    // to append instead of overwriting the first byte.
    EXPECT_EQ(file.SeekToEnd(), 10);
    file.WriteAll("e", 1);
    file.Close();
    EXPECT_EQ(ReadBytes(dir / "f.bin"), "0123456789e");
}

TEST(FileDescriptor, OpeningForReadingTellsWhatTheSystemSaysAndDoesNotBlock) {
    TTempDir dir;
    WriteBytes(dir / "f.bin", "0123456789");
    // Sets the mode outright, so the umask of the test run has no say in the value expected below.
    ASSERT_EQ(chmod((dir / "f.bin").c_str(), 0640), 0);
    TFileDescriptor::TInfo info;
    // This overload fills `info` while opening. Info() asks again afterwards, and both must name
    // the same device and inode.
    TFileDescriptor file = TFileDescriptor::OpenRegularForReading(dir / "f.bin", info);
    const TFileDescriptor::TInfo asked = file.Info();
    EXPECT_EQ(info.size, 10);
    EXPECT_EQ(info.permissions, 0640u);
    EXPECT_TRUE(info.regular);
    EXPECT_EQ(info.device, asked.device);
    EXPECT_EQ(info.inode, asked.inode);
    // Release hands the bare descriptor over, so the test has to close it itself.
    const int fd = file.Release();
    // Opening must not wait, but the descriptor handed out must be an ordinary blocking one.
    EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    close(fd);
}

// The system says "No such device or address" for a socket, which would
// leave the user guessing what is wrong with the file.
TEST(FileDescriptor, ASocketIsRefusedAsNotARegularFile) {
    TTempDir dir;
    const std::string name = dir / "socket";
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less, so that a zero byte stays behind the name; `address` starts zeroed and the
    // copy adds no terminator.
    ASSERT_LT(name.size(), sizeof address.sun_path);
    name.copy(address.sun_path, name.size());
    // Binding is what creates the socket's entry in the folder.
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    // Written out instead of using the macro because the reason is checked as well as the code.
    try {
        TFileDescriptor::OpenRegularForReading(name);
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.Code(), 5);
        EXPECT_EQ(error.Reason(), "not a regular file");
    }
    close(listener);
}

TEST(FileDescriptor, IsSameFileComparesTheFilesNotTheNames) {
    TTempDir dir;
    WriteBytes(dir / "a", "a");
    WriteBytes(dir / "b", "b");
    // A hard link is a second name for the same file, so both names lead to one device and inode.
    ASSERT_EQ(link((dir / "a").c_str(), (dir / "link").c_str()), 0);
    TFileDescriptor a = TFileDescriptor::OpenRegularForReading(dir / "a");
    TFileDescriptor b = TFileDescriptor::OpenRegularForReading(dir / "b");
    TFileDescriptor link = TFileDescriptor::OpenRegularForReading(dir / "link");
    EXPECT_TRUE(a.IsSameFile(link));
    EXPECT_FALSE(a.IsSameFile(b));
}

TEST(FileDescriptor, MovedFromHoldsNoFileAndTheFileStaysOpenOnce) {
    TTempDir dir;
    WriteBytes(dir / "f.bin", "abc");
    TFileDescriptor first = TFileDescriptor::OpenRegularForReading(dir / "f.bin");
    TFileDescriptor second = std::move(first);
    char byte = 0;
    // After the move `first` behaves like a closed file: reading, sizing and closing give 103,
    // writing gives 105.
    EXPECT_IO_ERROR(first.Read(&byte, 1), 103, "I/O error 103");
    EXPECT_IO_ERROR(first.WriteSome(&byte, 1), 105, "I/O error 105");
    EXPECT_IO_ERROR(first.Size(), 103, "I/O error 103");
    EXPECT_IO_ERROR(first.Close(), 103, "I/O error 103");
    // The descriptor now belongs to `second` and still works, so the move neither closed nor
    // duplicated it.
    EXPECT_EQ(second.Read(&byte, 1), 1u);
    second.Close();
    EXPECT_IO_ERROR(second.Close(), 103, "I/O error 103");
}

TEST(FileDescriptor, OpeningForReadingRefusesAllButRegularFiles) {
    TTempDir dir;
    MakeDir(dir / "folder");
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    EXPECT_IO_ERROR(TFileDescriptor::OpenRegularForReading(dir / "folder"), 5,
                    "File access denied");
    // No writer has this pipe open, so an opening that waits for one would hang the test.
    EXPECT_IO_ERROR(TFileDescriptor::OpenRegularForReading(dir / "fifo"), 5, "File access denied");
    // A device that can be opened and read without trouble, and is refused for its kind alone.
    EXPECT_IO_ERROR(TFileDescriptor::OpenRegularForReading("/dev/null"), 5, "File access denied");
}

} // namespace
