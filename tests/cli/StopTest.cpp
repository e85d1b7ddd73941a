// Stop by signal: the first SIGINT or SIGTERM lets the file being converted
// finish, every later file is logged as aborted, and the status is 130.
#include "CliFixture.h"

#include "Files.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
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

} // namespace

class StopProcessTest : public CliTest, public ::testing::WithParamInterface<int> {};

TEST_P(StopProcessTest, FinishesTheCurrentFileAndAbortsTheRest) {
    // Large enough that the signal comes while it is being converted: the
    // output appears when the conversion begins, and then it takes a while.
    constexpr off_t kLarge = off_t{512} << 20;
    WriteSparseFile(m_Work + "large.bin", kLarge);
    Input("b.txt", "banana");
    Input("c.txt", "cabana");

    TCliProcess process(m_Program, {"-t", "atob", "large.bin", "b.txt", "c.txt"}, m_Work);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!Exists(m_Work + "C1_large.bin") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    kill(process.Pid(), GetParam());
    TCliResult result = process.Wait();

    EXPECT_EQ(result.status, 130);
    EXPECT_THAT(result.err, HasSubstr("the current file is being finished"));
    // A sparse file holds only zero bytes, which the table leaves alone.
    EXPECT_EQ(result.out, "large.bin: Done (no byte changed)\nb.txt: aborted by user\n"
                          "c.txt: aborted by user\n");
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
