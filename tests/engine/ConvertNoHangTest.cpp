// ConvertFile never waits for ever: inputs and tables that are not regular
// files are refused at once, and while a write hangs the host keeps being
// called, so that a window keeps handling its events.
#include "engine/ConvertFile.h"

#include "ConvertTestSupport.h"
#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

void MakeFifo(const std::string& path) {
    if (mkfifo(path.c_str(), 0666) != 0)
        throw std::runtime_error("cannot make a named pipe");
}

// A socket bound to `path`, left bound when this returns.
void MakeSocket(const std::string& path) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    if (!bound)
        throw std::runtime_error("cannot bind a socket");
}

// What a case puts where, and the code it must give. Names without a leading
// "/" lie in the test's folder, which holds t.tbl and in.bin.
struct TNotRegularCase {
    const char* name;
    std::function<void(const TTempDir&)> setup;
    std::string table;
    std::string input;
    TConvertResult result;
};

void PrintTo(const TNotRegularCase& c, std::ostream* out) {
    *out << c.name;
}

const TNotRegularCase kNotRegularCases[] = {
    {"PipeAsInputIsInputReadError", [](const TTempDir& d) { MakeFifo(d / "pipe"); }, "t.tbl",
     "pipe", crInputReadError},
    {"PipeAsTableIsTableCorrupt", [](const TTempDir& d) { MakeFifo(d / "pipe.tbl"); }, "pipe.tbl",
     "in.bin", crTableCorrupt},
    {"SocketAsInputIsInputReadError", [](const TTempDir& d) { MakeSocket(d / "socket"); }, "t.tbl",
     "socket", crInputReadError},
    {"EndlessDeviceAsInputIsInputReadError", nullptr, "t.tbl", "/dev/zero", crInputReadError},
    {"DeviceAsTableIsTableCorrupt", nullptr, "/dev/zero", "in.bin", crTableCorrupt},
};

class ConvertNotRegular : public testing::TestWithParam<TNotRegularCase> {
protected:
    std::string InDir(const std::string& name) const { return name[0] == '/' ? name : dir / name; }

    TTempDir dir;
};

TEST_P(ConvertNotRegular, IsRefusedAtOnce) {
    const TNotRegularCase& c = GetParam();
    WriteBytes(dir / "t.tbl", "d\r\n65=97\r\n");
    WriteBytes(dir / "in.bin", "ABAC");
    if (c.setup)
        c.setup(dir);
    TRecordingHost host;
    int openBefore = OpenFileCount();
    {
        TDeadline deadline(10s);
        EXPECT_EQ(ConvertFile(InDir(c.table), InDir(c.input), dir / "out.bin", host), c.result);
    }
    EXPECT_EQ(OpenFileCount(), openBefore);
    EXPECT_FALSE(Exists(dir / "out.bin"));
    EXPECT_TRUE(host.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ConvertNotRegular, testing::ValuesIn(kNotRegularCases),
                         [](const auto& c) { return std::string(c.param.name); });

// Records the pairs as the default stretch makes them, and counts the calls
// for a stretch without pairs: the conversion waiting. After every few such
// calls in a row it runs `onWaiting`.
class TWaitingHost : public TRecordingHost {
public:
    void ShowProgressUpTo(std::int64_t& count, std::int64_t end, std::int64_t total) override {
        if (end / kProgressStep > count / kProgressStep) {
            waitsInARow = 0;
            TRecordingHost::ShowProgressUpTo(count, end, total);
            return;
        }
        ++waits;
        if (++waitsInARow == 3) {
            waitsInARow = 0;
            onWaiting();
        }
        count = end;
    }

    int waits = 0;
    int waitsInARow = 0;
    std::function<void()> onWaiting;
};

// The output is a named pipe that only the host empties, and only once the
// conversion has called it three times in a row while a write waited: the
// copy can go on only if the host is called while the write hangs.
TEST(ConvertWhileWriteHangs, TheHostIsCalledMeanwhileWithItsCallsInOrder) {
    TTempDir dir;
    const std::int64_t size = 300001;
    WriteBytes(dir / "t.tbl", "d\r\n65=97\r\n");
    WriteBytes(dir / "in.bin", std::string(size, 'A'));
    MakeFifo(dir / "out.pipe");
    int pipe = open((dir / "out.pipe").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(pipe, 0);
    std::string drained;
    TWaitingHost host;
    host.onWaiting = [&] {
        char bytes[65536];
        for (ssize_t length; (length = read(pipe, bytes, sizeof bytes)) > 0;)
            drained.append(bytes, static_cast<std::size_t>(length));
    };
    TConvertResult result;
    {
        TDeadline deadline(60s);
        result = ConvertFile(dir / "t.tbl", dir / "in.bin", dir / "out.pipe", host);
    }
    host.onWaiting();
    close(pipe);
    EXPECT_EQ(result, crDone);
    // The probe's untranslated byte, then the converted input.
    EXPECT_EQ(drained, "A" + std::string(size, 'a'));
    EXPECT_GE(host.waits, 3);
    EXPECT_EQ(host.calls, ExpectedCalls(MultiplesOf32UpTo(size), size));
}

} // namespace
