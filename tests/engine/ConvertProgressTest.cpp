// The progress that ConvertFile reports: at every multiple of 32 converted
// bytes and only there, with the total from the probe.
#include "engine/ConvertFile.h"

#include "ConvertTestSupport.h"
#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <ostream>
#include <system_error>
#include <thread>

namespace {

// Makes `host` append 50 bytes "A" to the file `path` when it is first told
// to handle events: the input grows while the conversion tells of it.
void AppendOnFirstEvents(TRecordingHost& host, const std::string& path) {
    host.onEvents = [path, grown = false](std::int64_t) mutable {
        if (grown)
            return;
        std::ofstream(path, std::ios::binary | std::ios::app) << std::string(50, 'A');
        grown = true;
    };
}

class ConvertProgress : public testing::TestWithParam<std::int64_t> {};

TEST_P(ConvertProgress, ComesAtEveryMultipleOf32AndOnlyThere) {
    const std::int64_t size = GetParam();
    TTempDir dir;
    WriteBytes(dir / "t.tbl", "d\r\n");
    WriteBytes(dir / "in.bin", std::string(static_cast<std::size_t>(size), 'x'));
    TRecordingHost host;
    ASSERT_EQ(ConvertFile(dir / "t.tbl", dir / "in.bin", dir / "out.bin", host), crDone);
    EXPECT_EQ(host.calls, ExpectedCalls(MultiplesOf32UpTo(size), size));
}

// Around the sizes where the texts start and end, and across the blocks in
// which the file is read.
INSTANTIATE_TEST_SUITE_P(Sizes, ConvertProgress,
                         testing::Values(1, 31, 32, 33, 63, 64, 100, 262143, 262144, 262145, 262176,
                                         262180, 524287, 524288, 524289, 700001, 1048577),
                         [](const auto& testCase) {
                             return "Bytes" + std::to_string(testCase.param);
                         });

TEST(ConvertProgress, NamesTheTotalFromTheProbeWhenTheInputGrows) {
    TTempDir dir;
    WriteBytes(dir / "t.tbl", "d\r\n65=97\r\n");
    WriteBytes(dir / "in.bin", std::string(100, 'A'));
    TRecordingHost host;
    AppendOnFirstEvents(host, dir / "in.bin");
    ASSERT_EQ(ConvertFile(dir / "t.tbl", dir / "in.bin", dir / "out.bin", host), crDone);
    EXPECT_EQ(ReadBytes(dir / "out.bin"), std::string(150, 'a'));
    EXPECT_EQ(host.calls, ExpectedCalls({32, 64, 96, 128}, 100));
}

// An input that grows while the host is told of it, from a size below one
// block of the copy and from exactly one block, with the copy's threads and
// on the caller's thread alone.
struct TGrowingCase {
    const char* name;
    std::size_t size;
    bool threads;
};

void PrintTo(const TGrowingCase& c, std::ostream* out) {
    *out << c.name;
}

class ConvertGrowingInput : public testing::TestWithParam<TGrowingCase> {};

TEST_P(ConvertGrowingInput, IsConvertedWithWhatWasAddedWhileTheHostWasTold) {
    const TGrowingCase& c = GetParam();
    TTempDir dir;
    WriteBytes(dir / "t.tbl", "d\r\n65=97\r\n");
    WriteBytes(dir / "in.bin", std::string(c.size, 'A'));
    TRecordingHost host;
    AppendOnFirstEvents(host, dir / "in.bin");
    ASSERT_EQ(ConvertFile(dir / "t.tbl", dir / "in.bin", dir / "out.bin", host,
                          c.threads ? TThreadStarter(StartThread) : NoThread()),
              crDone);
    EXPECT_EQ(ReadBytes(dir / "out.bin"), std::string(c.size + 50, 'a'));
}

INSTANTIATE_TEST_SUITE_P(Cases, ConvertGrowingInput,
                         testing::Values(TGrowingCase{"SmallWithThreads", 100, true},
                                         TGrowingCase{"SmallAlone", 100, false},
                                         TGrowingCase{"OneBlockWithThreads", 262144, true},
                                         TGrowingCase{"OneBlockAlone", 262144, false}),
                         [](const auto& row) { return std::string(row.param.name); });

struct TTextCase {
    std::int64_t count;
    std::int64_t total;
    const char* text;
};

class ProgressTextCase : public testing::TestWithParam<TTextCase> {};

TEST_P(ProgressTextCase, IsCountOfTotalProcessed) {
    EXPECT_EQ(ProgressText(GetParam().count, GetParam().total), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ProgressTextCase,
    testing::Values(TTextCase{32, 100, "32 of 100 processed."},
                    TTextCase{1024, 1024, "1024 of 1024 processed."},
                    TTextCase{2147483648, 3000000000, "2147483648 of 3000000000 processed."},
                    TTextCase{4294967296, 4294967297, "4294967296 of 4294967297 processed."}),
    [](const auto& testCase) {
        return std::to_string(testCase.param.count) + "Of" + std::to_string(testCase.param.total);
    });

} // namespace
