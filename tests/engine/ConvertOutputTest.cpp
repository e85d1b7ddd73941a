// What ConvertFile leaves under the output's name: nothing of a conversion
// until it ends, the input's permission bits less the umask, a link replaced
// and never followed, no empty file after a failed first byte; inputs read to
// their end whatever size they report; the reason of a failure; and a
// conversion abandoned from the caller's side.
#include "engine/ConvertFile.h"
#include "engine/Converter.h"

#include "ConvertTestSupport.h"
#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The constructor body runs after the members are set, so the table lands in the fresh folder; dir
// must stay declared before the paths built from it. No input is written here: a test that needs
// one puts it there itself.
class ConvertOutput : public testing::Test {
protected:
    ConvertOutput() { WriteBytes(table, "Upper A to lower a\r\n65=97\r\n"); }

    TTempDir dir;
    std::string table = dir / "t.tbl";
    std::string input = dir / "in.bin";
    std::string output = dir / "out.bin";
    TRecordingHost host;
};

// The host callback looks at the output's name from inside the running conversion, which is the
// only moment when a half-made file could show there. The older file must still be readable then,
// and be replaced once the conversion is done.
TEST_F(ConvertOutput, TheNameHoldsNothingWhileTheFileConverts) {
    WriteBytes(input, std::string(1300001, 'A'));
    WriteBytes(output, "an older output");
    // A start value that no file holds: if the callback never met its count, the comparison below
    // fails instead of passing unnoticed.
    std::string seen = "not looked";
    host.onEvents = [&](std::int64_t count) {
        // 524320 is 16385 steps of 32, one step past 512 KiB, so a good part of the output has
        // been counted when the name is read.
        if (count == 524320)
            seen = ReadBytes(output);
    };
    EXPECT_EQ(ConvertFile(table, input, output, host), crDone);
    EXPECT_EQ(seen, "an older output");
    EXPECT_EQ(ReadBytes(output), std::string(1300001, 'a'));
}

// The expected mode is the input's bits with the umask's bits cleared: 0664 under 022 gives 0644,
// and 0755 under 077 gives 0700.
struct TModeCase {
    const char* name;
    mode_t input;
    mode_t umask;
    mode_t output;
};

void PrintTo(const TModeCase& c, std::ostream* out) {
    *out << c.name;
}

class ConvertOutputMode : public ConvertOutput, public testing::WithParamInterface<TModeCase> {};

TEST_P(ConvertOutputMode, IsTheInputsLessTheUmask) {
    WriteBytes(input, "ABAC");
    chmod(input.c_str(), GetParam().input);
    // The umask belongs to the whole process, so it is put back straight after the conversion,
    // before an assertion can leave the test. The input gets its mode earlier through chmod, which
    // the umask does not touch.
    const mode_t saved = umask(GetParam().umask);
    const TConvertResult result = ConvertFile(table, input, output, host);
    umask(saved);
    ASSERT_EQ(result, crDone);
    struct stat info {};
    ASSERT_EQ(stat(output.c_str(), &info), 0);
    // The mask drops the file type and keeps the set-id and sticky bits, so the output must not
    // carry those either.
    EXPECT_EQ(info.st_mode & 07777, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Modes, ConvertOutputMode,
                         testing::Values(TModeCase{"Private", 0600, 022, 0600},
                                         TModeCase{"GroupReadable", 0640, 022, 0640},
                                         TModeCase{"UmaskTakesGroupWrite", 0664, 022, 0644},
                                         TModeCase{"ExecutableStays", 0755, 077, 0700}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ConvertOutput, ALinkAtTheNameIsReplacedNotFollowed) {
    WriteBytes(input, "ABAC");
    const std::string elsewhere = dir / "elsewhere.bin";
    // The link dangles: its target does not exist, so a conversion that wrote through the link
    // would create elsewhere.bin, and the check for that file would show it.
    ASSERT_EQ(symlink(elsewhere.c_str(), output.c_str()), 0);
    EXPECT_EQ(ConvertFile(table, input, output, host), crDone);
    EXPECT_FALSE(Exists(elsewhere));
    struct stat info {};
    // lstat describes the name itself; stat would follow a link and could report a regular file
    // although the link was still there.
    ASSERT_EQ(lstat(output.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(ReadBytes(output), "aBaC");
}

TEST_F(ConvertOutput, AFailedFirstByteLeavesNoEmptyFile) {
    WriteBytes(input, "ABAC");
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with
    // EFBIG, whose text is the reason expected below.
    void (*savedHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved;
    // Only the soft limit goes down, since an unprivileged process may raise it again up to the
    // hard one. At 0 not even the first byte of a regular file can be written.
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    const TConvertOutcome outcome = ConvertFileOutcome(table, input, output, host);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
    EXPECT_EQ(outcome.code, crOutputWriteError);
    EXPECT_EQ(outcome.reason, "File too large");
    EXPECT_FALSE(Exists(output));
}

// /proc files report the size 0 and give their text when read.
TEST_F(ConvertOutput, AnInputReportingSizeZeroIsReadToItsEnd) {
    const std::string expected = ReadBytes("/proc/version");
    ASSERT_FALSE(expected.empty());
    // The input is a link to the /proc file, so this also shows that a link is followed on the
    // input side, unlike at the output's name.
    ASSERT_EQ(symlink("/proc/version", input.c_str()), 0);
    // With a description and no mapping lines every byte maps to itself, so the output can be
    // compared with the text as read directly.
    WriteBytes(table, "copy\r\n");
    EXPECT_EQ(ConvertFile(table, input, output, host), crDone);
    EXPECT_EQ(ReadBytes(output), expected);
}

struct TReasonCase {
    const char* name;
    std::string input;  // in the test's folder unless it starts with "/"
    std::string output; // likewise
    TConvertResult code;
    const char* reason;
};

void PrintTo(const TReasonCase& c, std::ostream* out) {
    *out << c.name;
}

class ConvertOutcomeReason : public ConvertOutput, public testing::WithParamInterface<TReasonCase> {
protected:
    // An absolute name such as /dev/full passes unchanged, while gone.bin becomes a path in the
    // test's folder.
    std::string InDir(const std::string& name) const { return name[0] == '/' ? name : dir / name; }
};

TEST_P(ConvertOutcomeReason, NamesTheFileAndTheSystemsReason) {
    const TReasonCase& c = GetParam();
    WriteBytes(input, "ABAC");
    MakeDir(dir / "folder");
    const TConvertOutcome outcome =
        ConvertFileOutcome(table, InDir(c.input), InDir(c.output), host);
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(outcome.reason, c.reason);
    // The outcome names the file whose stage failed: the input for a read error, otherwise the
    // output, as with /dev/full.
    EXPECT_EQ(outcome.file, c.code == crInputReadError ? InDir(c.input) : InDir(c.output));
}

INSTANTIATE_TEST_SUITE_P(Failures, ConvertOutcomeReason,
                         testing::Values(TReasonCase{"VanishedInput", "gone.bin", "out.bin",
                                                     crInputReadError, "No such file or directory"},
                                         TReasonCase{"FolderAsInput", "folder", "out.bin",
                                                     crInputReadError, "Is a directory"},
                                         TReasonCase{"DeviceAsInput", "/dev/zero", "out.bin",
                                                     crInputReadError, "not a regular file"},
                                         TReasonCase{"FullDisk", "in.bin", "/dev/full",
                                                     crOutputWriteError,
                                                     "No space left on device"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ConvertOutput, AWriteFailureInTheCopySaysHowManyBytesTheOutputHolds) {
    WriteBytes(input, std::string(1000, 'A'));
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    void (*savedHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // The limit leaves room for the first 64 of the 1000 bytes, so the output can be started and
    // the failure falls in the copy. That gives crSeriousError and keeps the partial output, where
    // a limit of 0 gives crOutputWriteError and no file.
    limit.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const TConvertOutcome outcome = ConvertFileOutcome(table, input, output, host);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
    EXPECT_EQ(outcome.code, crSeriousError);
    EXPECT_EQ(outcome.file, output);
    EXPECT_EQ(outcome.reason, "write failed: File too large");
    EXPECT_EQ(outcome.outputBytes, 64);
    EXPECT_EQ(ReadBytes(output), std::string(64, 'a'));
}

TEST_F(ConvertOutput, AbandonedFileReturnsAtOnceAndLeavesNoOutput) {
    WriteBytes(input, std::string(1300001, 'A'));
    TConvertOutcome outcome;
    {
        // The converter lives only in this block, so the check that no output exists runs after
        // its destructor. The outcome is declared outside to survive it.
        TConverter converter;
        host.onEvents = [&](std::int64_t count) {
            // 32 is the first count reported, so the request comes from within a host call with
            // nearly all of the input still to go.
            if (count == 32)
                converter.Abandon();
        };
        outcome = converter.Convert(table, input, TOutputTarget{output, false}, host);
    }
    EXPECT_EQ(outcome.code, crSeriousError);
    EXPECT_EQ(outcome.reason, "abandoned");
    EXPECT_FALSE(Exists(output));
}

// Stands for a file operation that hangs until the test lets it go.
class TGate {
public:
    // The predicate covers spurious wakeups and also an Open that came before the Wait, which then
    // returns at once. Nothing closes the gate again.
    void Wait() {
        std::unique_lock lock(m_Mutex);
        m_Opened.wait(lock, [&] { return m_Open; });
    }
    void Open() {
        {
            // The flag changes under the mutex; otherwise a waiter that had just found it false
            // could miss the notification and sleep on.
            std::lock_guard lock(m_Mutex);
            m_Open = true;
        }
        m_Opened.notify_all();
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Opened;
    bool m_Open = false;
};

// A host that abandons after it was called a few times while nothing moved.
class TAbandoningHost : public TRecordingHost {
public:
    // This replaces the recording of the base class, so no calls are noted. The test for exactly 3
    // makes the request once, however many calls follow.
    void ShowProgressUpTo(std::int64_t& count, std::int64_t end, std::int64_t) override {
        if (++waits == 3)
            converter->Abandon();
        // The count is a reference, and moving it to the end marks the stretch as dealt with for
        // the caller.
        count = end;
    }
    int waits = 0;
    // Must be set before the conversion starts, because the third call goes through it.
    TConverter* converter = nullptr;
};

TEST_F(ConvertOutput, AReservedNameEndsHoldingTheOutputAndNothingElseIsLeft) {
    WriteBytes(input, "ABAC");
    const std::string reserved = dir / "C1_in.bin";
    WriteBytes(reserved, "");
    TConverter converter;
    EXPECT_EQ(converter.Convert(table, input, TOutputTarget{reserved, true}, host).code, crDone);
    EXPECT_EQ(ReadBytes(reserved), "aBaC");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no set order. Sorted by byte value, the capital C
    // comes before the small letters.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"C1_in.bin", "in.bin", "t.tbl"}));
}

// Whether the converter runs the conversion on its own thread or the caller's.
class ConvertOutputThreads : public ConvertOutput, public testing::WithParamInterface<bool> {
protected:
    // As a member of the derived class it is destroyed before the base's host and folder, so both
    // outlive the converter.
    TConverter converter{GetParam() ? TThreadStarter(StartThread) : NoThread()};
};

TEST_P(ConvertOutputThreads, AnAbandonedOutcomeIsMarkedSoWithItsOutputRemoved) {
    WriteBytes(input, std::string(1300001, 'A'));
    host.onEvents = [&](std::int64_t count) {
        if (count == 32)
            converter.Abandon();
    };
    const TConvertOutcome outcome =
        converter.Convert(table, input, TOutputTarget{output, false}, host);
    // The code is crSeriousError for other failures too, so this field is what tells an abandoned
    // conversion apart. The byte count is -1 because no output is left to hold any.
    EXPECT_EQ(outcome.abandoned, TAbandoned::OutputRemoved);
    EXPECT_EQ(outcome.code, crSeriousError);
    EXPECT_EQ(outcome.outputBytes, -1);
    EXPECT_FALSE(Exists(output));
}

TEST_P(ConvertOutputThreads, AStopByAFailedHostKeepsTheBytesToldAndIsNotMarkedAbandoned) {
    WriteBytes(input, std::string(1300001, 'A'));
    host.onEvents = [&](std::int64_t count) {
        // The throw comes at the second step of 32, so 64 bytes have been told to the host, and
        // exactly those stay in the output.
        if (count == 64)
            throw std::runtime_error("the host failed");
    };
    const TConvertOutcome outcome =
        converter.Convert(table, input, TOutputTarget{output, false}, host);
    EXPECT_EQ(outcome.abandoned, TAbandoned::No);
    EXPECT_EQ(outcome.reason, "the conversion was stopped");
    EXPECT_EQ(outcome.outputBytes, 64);
    EXPECT_EQ(ReadBytes(output), std::string(64, 'a'));
}

TEST_P(ConvertOutputThreads, AFinishedOutcomeIsNotMarkedAbandoned) {
    WriteBytes(input, "ABAC");
    const TConvertOutcome outcome =
        converter.Convert(table, input, TOutputTarget{output, false}, host);
    EXPECT_EQ(outcome.code, crDone);
    EXPECT_EQ(outcome.abandoned, TAbandoned::No);
}

INSTANTIATE_TEST_SUITE_P(Paths, ConvertOutputThreads, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& path) {
                             return std::string(path.param ? "Threaded" : "OneThread");
                         });

TEST_F(ConvertOutput, AHungFileOperationKeepsTheHostCalledAndCanBeAbandoned) {
    WriteBytes(input, "ABAC");
    const std::string reserved = dir / "C1_in.bin";
    // The hung callback still refers to the gate and the reserved name after Convert has returned,
    // so both are declared outside the block and outlive the converter.
    TGate gate;
    TAbandoningHost waitingHost;
    std::string logged;
    TConvertOutcome outcome;
    {
        // Declared before the converter and so destroyed after it, the deadline also covers a
        // converter whose destructor would hang.
        TDeadline deadline(30s);
        TConverter converter;
        waitingHost.converter = &converter;
        outcome = converter.Convert(
            table, input,
            [&](const std::string&) {
                // The file is made before the hang, so there is something to remove once the
                // operation is let go.
                WriteBytes(reserved, "");
                gate.Wait();
                return TOutputTarget{reserved, true};
            },
            {}, [&](const std::string& name) { logged = name; }, waitingHost);
        EXPECT_EQ(outcome.code, crSeriousError);
        // Held by the hung operation, the output is not yet removed.
        EXPECT_EQ(outcome.reason, kAbandonedPendingReason);
        EXPECT_GE(waitingHost.waits, 3);
        // The next file does not wait for the hung one.
        EXPECT_EQ(converter.Convert(table, input, TOutputTarget{output, false}, host).code, crDone);
        // The gate opens only now, so the second conversion above had to finish while the first
        // operation still hung. Opening must come before Await, which would otherwise wait for
        // work that cannot end.
        gate.Open();
        // The reserved file is removed only after the hung operation returns, so checking for it
        // without this wait would be a race.
        converter.AbandonedWork().Await();
    }
    EXPECT_FALSE(Exists(reserved));
    EXPECT_EQ(ReadBytes(output), "aBaC");
}

} // namespace
