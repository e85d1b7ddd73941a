// An input that changes while it is converted (cut, overwritten in place,
// replaced under its name) fails with its reason instead of being reported
// done, and its output keeps what was written, as after any failure. The
// change is made from the host, between the blocks of the copy.
#include "engine/ConvertFile.h"

#include "ConvertTestSupport.h"
#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <system_error>
#include <thread>

namespace {

// How the test changes the input at `path` of `size` bytes.
struct TChangeCase {
    const char* name;
    std::size_t size;
    bool threads;
    void (*change)(const std::string& path, std::size_t size);
};

void PrintTo(const TChangeCase& c, std::ostream* out) {
    *out << c.name;
}

void CutToNothing(const std::string& path, std::size_t) {
    std::filesystem::resize_file(path, 0);
}

void CutToHalf(const std::string& path, std::size_t size) {
    std::filesystem::resize_file(path, size / 2);
}

void OverwriteMiddle(const std::string& path, std::size_t size) {
    const int fd = open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, "ZZZZ", 4, static_cast<off_t>(size / 2)), 4);
    close(fd);
}

void ReplaceUnderItsName(const std::string& path, std::size_t size) {
    WriteBytes(path + ".new", std::string(size, 'B'));
    std::filesystem::rename(path + ".new", path);
}

class ConvertChangedInput : public testing::TestWithParam<TChangeCase> {
protected:
    ConvertChangedInput() {
        WriteBytes(table, "d\r\n65=97\r\n");
        WriteBytes(input, std::string(GetParam().size, 'A'));
        // An hour old, so that a write a moment later moves its time even
        // where the file system keeps coarse times.
        std::filesystem::last_write_time(input, std::filesystem::last_write_time(input) -
                                                    std::chrono::hours(1));
        host.onEvents = [this, changed = false](std::int64_t) mutable {
            if (changed)
                return;
            changed = true;
            GetParam().change(input, GetParam().size);
        };
    }

    TTempDir dir;
    std::string table = dir / "t.tbl";
    std::string input = dir / "in.bin";
    std::string output = dir / "out.bin";
    TRecordingHost host;
};

TEST_P(ConvertChangedInput, FailsAndKeepsWhatWasWritten) {
    const TChangeCase& c = GetParam();
    EXPECT_EQ(ConvertFile(table, input, output, host,
                          c.threads ? TThreadStarter(StartThread) : NoThread()),
              crSeriousError);
    EXPECT_TRUE(Exists(output));
}

TEST_P(ConvertChangedInput, NamesTheInputAndWhyWithTheBytesWritten) {
    const TConvertOutcome outcome = ConvertFileOutcome(table, input, output, host);
    EXPECT_EQ(outcome.code, crSeriousError);
    EXPECT_EQ(outcome.file, input);
    EXPECT_EQ(outcome.reason, "the input changed while it was read");
    EXPECT_EQ(static_cast<std::int64_t>(ReadBytes(output).size()), outcome.outputBytes);
}

constexpr std::size_t kSmall = 100;
// More than the copy's ring of four blocks of 256 KiB.
constexpr std::size_t kLarge = 1300001;

INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertChangedInput,
    testing::Values(TChangeCase{"SmallCutToNothing", kSmall, true, CutToNothing},
                    TChangeCase{"SmallCutToNothingAlone", kSmall, false, CutToNothing},
                    TChangeCase{"LargeCutToNothing", kLarge, true, CutToNothing},
                    TChangeCase{"LargeCutToHalf", kLarge, true, CutToHalf},
                    TChangeCase{"LargeCutToHalfAlone", kLarge, false, CutToHalf},
                    TChangeCase{"SmallOverwrittenInTheMiddle", kSmall, true, OverwriteMiddle},
                    TChangeCase{"LargeOverwrittenInTheMiddle", kLarge, true, OverwriteMiddle},
                    TChangeCase{"LargeOverwrittenAlone", kLarge, false, OverwriteMiddle},
                    TChangeCase{"SmallReplacedUnderItsName", kSmall, true, ReplaceUnderItsName},
                    TChangeCase{"LargeReplacedUnderItsName", kLarge, true, ReplaceUnderItsName}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ConvertUnchangedInput, WhoseTimesAreOldIsDone) {
    TTempDir dir;
    WriteBytes(dir / "t.tbl", "d\r\n65=97\r\n");
    WriteBytes(dir / "in.bin", std::string(kLarge, 'A'));
    std::filesystem::last_write_time(
        dir / "in.bin", std::filesystem::last_write_time(dir / "in.bin") - std::chrono::hours(1));
    TRecordingHost host;
    EXPECT_EQ(ConvertFile(dir / "t.tbl", dir / "in.bin", dir / "out.bin", host), crDone);
    EXPECT_EQ(ReadBytes(dir / "out.bin"), std::string(kLarge, 'a'));
}

} // namespace
