// Stop by signal: the first SIGINT or SIGTERM lets the file being converted
// finish, every later file is logged as aborted, and the status is 128 and
// the signal's number (130, 143); a second one abandons the file under way.
#include "CliFixture.h"

#include "Files.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using ::testing::HasSubstr;

namespace {

// A file of `size` zero bytes that takes no time to write.
void WriteSparseFile(const std::string& path, off_t size) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, size), 0);
    close(fd);
}

// Waits until `output` appears: its conversion has begun, and a large one
// then takes a while.
void AwaitConversionStart(const std::string& output) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!Exists(output) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The five lines of a log entry that opens with `opening` and ends with
// `result`.
std::vector<std::string> Entry(const std::string& opening, const std::string& input,
                               const std::string& output, const std::string& table,
                               const std::string& result) {
    return {opening + input, "     to " + output, "     using " + table, result, ""};
}

// Waits until no signal waits for delivery to the process `pid`, so that a
// second signal sent after it is not merged with the first.
void AwaitSignalsDelivered(pid_t pid) {
    for (;;) {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        bool pending = false;
        while (std::getline(status, line))
            if (line.starts_with("ShdPnd:") || line.starts_with("SigPnd:"))
                pending = pending || line.find_first_not_of("0", 8) != std::string::npos;
        if (!pending)
            return;
        std::this_thread::yield();
    }
}

// A process converting a large file and then two small ones.
class StopTwiceProcessTest : public CliTest {
protected:
    static constexpr off_t kLarge = off_t{512} << 20;

    TCliResult RunStoppedTwice(int first, int second) {
        WriteSparseFile(m_Work + "large.bin", kLarge);
        Input("b.txt", "banana");
        TCliProcess process(m_Program, {"-t", "atob", "large.bin", "b.txt"}, m_Work);
        AwaitConversionStart(m_Work + "C1_large.bin");
        kill(process.Pid(), first);
        AwaitSignalsDelivered(process.Pid());
        kill(process.Pid(), second);
        return process.Wait();
    }
};

} // namespace

TEST_F(StopTwiceProcessTest, AbandonsTheFileUnderWayAsTheWindowsSecondStop) {
    const TCliResult result = RunStoppedTwice(SIGINT, SIGINT);

    EXPECT_EQ(result.status, 130);
    EXPECT_THAT(result.err, HasSubstr("the current file is abandoned"));
    EXPECT_EQ(result.out, "large.bin: Abandoned by user; deleted " + m_Work +
                              "C1_large.bin\nb.txt: aborted by user\n");
    // Nothing of the conversion is left, under its name or another.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(m_Work))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"b.txt", "large.bin"}));

    const std::vector<std::string> lines = LogLines();
    const std::string table = m_Tables + "atob.tbl";
    std::vector<std::string> expected = Entry("Converting ", m_Work + "large.bin",
                                              m_Work + "C1_large.bin", table, "Abandoned by user");
    for (const std::string& line :
         Entry("Conversion of ", m_Work + "b.txt", m_Work + "C1_b.txt", table, "aborted by user"))
        expected.push_back(line);
    expected.insert(expected.end(), {"", "Korvantile Converter 1.0"});
    ASSERT_GE(lines.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 13, lines.end() - 1), expected);
}

TEST_F(StopTwiceProcessTest, EndsWithTheFirstSignalsStatus) {
    EXPECT_EQ(RunStoppedTwice(SIGTERM, SIGINT).status, 143);
}

class StopProcessTest : public CliTest, public ::testing::WithParamInterface<int> {};

TEST_P(StopProcessTest, FinishesTheCurrentFileAndAbortsTheRest) {
    // Large enough that the signal comes while it is being converted: the
    // output appears when the conversion begins, and then it takes a while.
    constexpr off_t kLarge = off_t{512} << 20;
    WriteSparseFile(m_Work + "large.bin", kLarge);
    Input("b.txt", "banana");
    Input("c.txt", "cabana");

    TCliProcess process(m_Program, {"-t", "atob", "large.bin", "b.txt", "c.txt"}, m_Work);
    AwaitConversionStart(m_Work + "C1_large.bin");
    kill(process.Pid(), GetParam());
    TCliResult result = process.Wait();

    EXPECT_EQ(result.status, 128 + GetParam());
    EXPECT_THAT(result.err, HasSubstr("the current file is being finished"));
    // A sparse file holds only zero bytes, which the table leaves alone.
    EXPECT_EQ(result.out, "large.bin -> C1_large.bin: Done (no byte changed)\nb.txt: aborted by "
                          "user\nc.txt: aborted by user\n");
    EXPECT_EQ(std::filesystem::file_size(m_Work + "C1_large.bin"), kLarge);
    EXPECT_FALSE(Exists(m_Work + "C1_b.txt"));
    EXPECT_FALSE(Exists(m_Work + "C1_c.txt"));

    const std::vector<std::string> lines = LogLines();
    const std::string table = m_Tables + "atob.tbl";
    const std::vector<std::string> expected{"Converting " + m_Work + "large.bin",
                                            "     to " + m_Work + "C1_large.bin",
                                            "     using " + table,
                                            "Done",
                                            "",
                                            "Conversion of " + m_Work + "b.txt",
                                            "     to " + m_Work + "C1_b.txt",
                                            "     using " + table,
                                            "aborted by user",
                                            "",
                                            "Conversion of " + m_Work + "c.txt",
                                            "     to " + m_Work + "C1_c.txt",
                                            "     using " + table,
                                            "aborted by user",
                                            "",
                                            "",
                                            "Korvantile Converter 1.0"};
    ASSERT_GE(lines.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 18, lines.end() - 1), expected);
}

INSTANTIATE_TEST_SUITE_P(Cli, StopProcessTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& signal) {
                             return std::string(signal.param == SIGINT ? "SIGINT" : "SIGTERM");
                         });
