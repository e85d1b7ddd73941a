// Stop by signal: the first SIGINT or SIGTERM lets the file being converted
// finish, every later file is logged as aborted, and the status is 128 and
// the signal's number (130, 143); a second one abandons the file under way.
#include "CliFixture.h"

#include "Files.h"
#include "HeldInput.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

using ::testing::HasSubstr;

namespace {

// What the program says when it hears the first signal, and the second.
constexpr char kFinishing[] = "the current file is being finished";
constexpr char kAbandoning[] = "the current file is abandoned";
constexpr char kWaiting[] = "waiting for the file operation under way to end";

// A file of `size` zero bytes that takes no time to write.
void WriteSparseFile(const std::string& path, off_t size) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, size), 0);
    close(fd);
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

// A process converting an input of several of the copier's blocks, whose
// reading it holds after the first one until the test releases it: a
// signal sent meanwhile lands while the file is being converted, its
// output begun.
class HeldStopTest : public CliTest {
protected:
    // 16 blocks of 256 KiB.
    static constexpr off_t kLarge = off_t{4} << 20;

    HeldStopTest() : m_Held(m_Work + "large.bin", m_Dir / "held") { MakeDir(m_Dir / "held"); }

    /// Starts the program converting large.bin and then the files `more`,
    /// and waits until it holds its reading of large.bin; false when it
    /// never does.
    bool StartHeld(const std::vector<std::string>& more) {
        WriteSparseFile(m_Work + "large.bin", kLarge);
        std::vector<std::string> args{"-t", "atob", "large.bin"};
        args.insert(args.end(), more.begin(), more.end());
        TStreams streams;
        streams.environment = m_Held.Environment();
        m_Process = std::make_unique<TCliProcess>(m_Program, args, m_Work, streams);
        return m_Held.AwaitHeld();
    }

    /// Waits until the program has written `text` on standard error; false
    /// when it never does.
    bool AwaitMessage(const std::string& text) const {
        return WaitUntil([&] { return m_Process->ErrSoFar().find(text) != std::string::npos; });
    }

    /// Sends `first` and, once the program has heard it, `second`; false
    /// when it never hears the first. Only its message tells that its
    /// handler has run: a signal taken off the pending set may still be on
    /// its way to the handler, where a second one on another thread would
    /// overtake it.
    bool SignalTwice(int first, int second) {
        kill(m_Process->Pid(), first);
        AwaitSignalsDelivered(m_Process->Pid());
        if (!AwaitMessage(kFinishing))
            return false;
        kill(m_Process->Pid(), second);
        return true;
    }

    THeldInput m_Held;
    std::unique_ptr<TCliProcess> m_Process;
};

class StopTwiceProcessTest : public HeldStopTest {};

constexpr char kNeverHeld[] = "the program never held its reading of large.bin";
constexpr char kNeverStopped[] = "the program never said that it stops";

} // namespace

TEST_F(StopTwiceProcessTest, AbandonsTheFileUnderWayAsTheWindowsSecondStop) {
    Input("b.txt", "banana");
    ASSERT_TRUE(StartHeld({"b.txt"})) << kNeverHeld;
    ASSERT_TRUE(SignalTwice(SIGINT, SIGINT)) << kNeverStopped;
    // Released once the program has heard the abandon, the copy meets it at
    // its next block: the output is removed long before the program stops
    // waiting for that (half a second).
    ASSERT_TRUE(AwaitMessage(kAbandoning)) << "the program never said that it abandons the file";
    m_Held.Release();
    const TCliResult result = m_Process->Wait();

    EXPECT_EQ(result.status, 130);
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

// An abandoned file whose reading stays held: the program waits for the
// file operation to end and delete the output, as its log says it will.
TEST_F(StopTwiceProcessTest, WaitsForAHungFileOperationToDeleteTheAbandonedOutput) {
    Input("b.txt", "banana");
    ASSERT_TRUE(StartHeld({"b.txt"})) << kNeverHeld;
    ASSERT_TRUE(SignalTwice(SIGTERM, SIGINT)) << kNeverStopped;
    ASSERT_TRUE(AwaitMessage(kWaiting)) << "the program never said that it waits";
    EXPECT_TRUE(Exists(m_Work + "C1_large.bin"));

    m_Held.Release();
    const TCliResult result = m_Process->Wait();

    EXPECT_EQ(result.status, 143);
    EXPECT_THAT(result.out, HasSubstr("large.bin: Abandoned by user; " + m_Work +
                                      "C1_large.bin is deleted when the file operation under "
                                      "way ends\n"));
    EXPECT_FALSE(Exists(m_Work + "C1_large.bin"));
}

// A third signal ends the program at once, leaving the output it could not
// delete yet.
TEST_F(StopTwiceProcessTest, AThirdSignalEndsTheWaitAtOnce) {
    ASSERT_TRUE(StartHeld({})) << kNeverHeld;
    ASSERT_TRUE(SignalTwice(SIGINT, SIGINT)) << kNeverStopped;
    ASSERT_TRUE(AwaitMessage(kWaiting)) << "the program never said that it waits";

    kill(m_Process->Pid(), SIGINT);
    const TCliResult result = m_Process->Wait();
    m_Held.Release();

    EXPECT_EQ(result.status, 128 + SIGINT);
    EXPECT_TRUE(Exists(m_Work + "C1_large.bin"));
}

// The session log's write of an entry's first lines hangs: the program
// hears the signals meanwhile, and the second gives the write up, which
// ends the run as a failure of the log; the program then waits for that
// write, which still holds the log, before it ends.
TEST_F(StopTwiceProcessTest, ASecondSignalGivesUpAWriteOfTheLogThatHangs) {
    Input("b.txt", "banana");
    const THeldInput heldLog = THeldInput::HoldingWrite("Converting ", m_Dir / "held");
    TStreams streams;
    streams.environment = heldLog.Environment();
    m_Process = std::make_unique<TCliProcess>(
        m_Program, std::vector<std::string>{"-t", "atob", "b.txt"}, m_Work, streams);
    ASSERT_TRUE(heldLog.AwaitHeld()) << "the program never held the log's write";
    ASSERT_TRUE(SignalTwice(SIGINT, SIGINT)) << kNeverStopped;
    ASSERT_TRUE(AwaitMessage("as the session log's write given up still holds the log"))
        << "the program never said that it waits";

    heldLog.Release();
    const TCliResult result = m_Process->Wait();

    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(
        result.err,
        HasSubstr(": its disk did not answer, and the run was abandoned; the run ends here"));
    EXPECT_FALSE(Exists(m_Work + "C1_b.txt")) << "a conversion without its entry stays";
    const std::vector<std::string> lines = LogLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"Converting " + m_Work + "b.txt",
                                        "     to " + m_Work + "C1_b.txt",
                                        "     using " + m_Tables + "atob.tbl"}));
}

class StopProcessTest : public HeldStopTest, public ::testing::WithParamInterface<int> {};

TEST_P(StopProcessTest, FinishesTheCurrentFileAndAbortsTheRest) {
    Input("b.txt", "banana");
    Input("c.txt", "cabana");

    ASSERT_TRUE(StartHeld({"b.txt", "c.txt"})) << kNeverHeld;
    EXPECT_TRUE(Exists(m_Work + "C1_large.bin")) << "held before the output was made";
    kill(m_Process->Pid(), GetParam());
    // Heard while the file is held: the file is finished after the stop.
    ASSERT_TRUE(AwaitMessage(kFinishing)) << kNeverStopped;
    m_Held.Release();
    TCliResult result = m_Process->Wait();

    EXPECT_EQ(result.status, 128 + GetParam());
    EXPECT_THAT(result.err, HasSubstr(kFinishing));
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
