// ConvertFile where the system gives no thread, or only one, for the copy:
// the caller's thread converts alone, with the same bytes, calls and codes.
#include "engine/ConvertFile.h"

#include "ConvertTestSupport.h"
#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <stdexcept>
#include <system_error>

namespace {

// How many threads the system gives before it refuses.
struct TThreadLimit {
    const char* name;
    int threads;
};

void PrintTo(const TThreadLimit& limit, std::ostream* out) {
    *out << limit.name;
}

// A thread starter that gives `limit` threads and then refuses, as a process
// at its thread limit does; it counts the threads asked for.
class TLimitedThreads {
public:
    explicit TLimitedThreads(int limit) : m_Limit(limit) {}

    TThreadStarter Starter() {
        return [this](std::function<void()> body) {
            ++asked;
            if (m_Given == m_Limit)
                throw std::system_error(EAGAIN, std::generic_category(), "no thread");
            ++m_Given;
            return std::thread(std::move(body));
        };
    }

    int asked = 0;

private:
    int m_Limit;
    int m_Given = 0;
};

class ConvertFallback : public testing::TestWithParam<TThreadLimit> {
protected:
    ConvertFallback() {
        WriteBytes(table, "Upper A to lower a\r\n65=97\r\n");
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = "ABAC"[i % 4];
        WriteBytes(input, bytes);
    }

    std::string Translated(std::size_t length) const {
        std::string out = bytes.substr(0, length);
        for (char& b : out)
            if (b == 'A')
                b = 'a';
        return out;
    }

    TTempDir dir;
    std::string table = dir / "t.tbl";
    std::string input = dir / "in.bin";
    std::string output = dir / "out.bin";
    // Several blocks, ending in a part of one.
    std::string bytes = std::string(1300001, '\0');
    TRecordingHost host;
    TLimitedThreads threads{GetParam().threads};
};

TEST_P(ConvertFallback, ConvertsOnTheCallersThread) {
    EXPECT_EQ(ConvertFile(table, input, output, host, threads.Starter()), crDone);
    EXPECT_GT(threads.asked, 0);
    EXPECT_EQ(ReadBytes(output), Translated(bytes.size()));
    EXPECT_EQ(host.calls, ExpectedCalls(MultiplesOf32UpTo(1300001), 1300001));
}

TEST_P(ConvertFallback, HostFailureLeavesTheBytesCountedBeforeIt) {
    host.onEvents = [](std::int64_t count) {
        if (count == 524320)
            throw std::runtime_error("the window went away");
    };
    EXPECT_EQ(ConvertFile(table, input, output, host, threads.Starter()), crSeriousError);
    EXPECT_EQ(ReadBytes(output), Translated(524320));
    EXPECT_EQ(host.calls, ExpectedCalls(MultiplesOf32UpTo(524320), 1300001));
}

TEST_P(ConvertFallback, ShortFileConverts) {
    WriteBytes(input, std::string(100, 'A'));
    EXPECT_EQ(ConvertFile(table, input, output, host, threads.Starter()), crDone);
    EXPECT_EQ(ReadBytes(output), std::string(100, 'a'));
    EXPECT_EQ(host.calls, ExpectedCalls({32, 64, 96}, 100));
}

INSTANTIATE_TEST_SUITE_P(Limits, ConvertFallback,
                         testing::Values(TThreadLimit{"NoThread", 0},
                                         TThreadLimit{"OnlyOneThread", 1}),
                         [](const auto& limit) { return std::string(limit.param.name); });

} // namespace
