// The batch run against a host that records its events, the real
// ConvertFile and the real session log in a temporary folder.
#include "batch/BatchRun.h"

#include "Files.h"
#include "HeldDisk.h"
#include "IoErrorAssert.h"
#include "RecordingBatchHost.h"
#include "TempDir.h"
#include "TestClock.h"
#include "batch/BatchSummary.h"
#include "batch/OutputName.h"
#include "session/SessionLog.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using TLines = std::vector<std::string>;

// "AbAb...": the test table turns each "A" into "a" and leaves "b" alone.
std::string InputBytes(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) {
        // Even offsets take 'A', so any input of at least one byte holds something for the table
        // to change: size 3 gives "AbA".
        bytes += i % 2 == 0 ? 'A' : 'b';
    }
    return bytes;
}

// Derives the expected output from the same bytes the input was written with, so its length
// matches the input's: size 3 gives "aba".
std::string ConvertedBytes(std::size_t size) {
    std::string bytes = InputBytes(size);
    std::replace(bytes.begin(), bytes.end(), 'A', 'a');
    return bytes;
}

// The five lines of one entry without their CR LF, the blank line that closes the entry included.
// An empty `output` leaves a bare "     to " line, which is what the log holds for a file
// abandoned before its output had a name.
TLines ConversionEntry(const std::string& input, const std::string& output,
                       const std::string& table, const std::string& result) {
    return {"Converting " + input, "     to " + output, "     using " + table, result, ""};
}

// The entry of a file that a stop or an abandon kept from starting. It opens with "Conversion of"
// instead of "Converting", so a comparison also tells a skipped file from one that was begun.
TLines AbortedEntry(const std::string& input, const std::string& output, const std::string& table) {
    return {"Conversion of " + input, "     to " + output, "     using " + table, "aborted by user",
            ""};
}

// Puts entries one after another in the order given. Each part brings its own closing blank line,
// so nothing is inserted between them.
TLines Joined(std::initializer_list<TLines> parts) {
    TLines all;
    for (const TLines& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Sets up one session for each test: a table, a folder of inputs, a started log and a run wired to
// the recording host. Tests add inputs and hooks, call run.Run() and then compare the host's
// events, the log's entries and the files left in the data folder. The run and the log can be used
// for several runs within a test, in which case the log's entries add up while the host's events
// do so until a test clears them.
class BatchRunTest : public ::testing::Test {
protected:
    // The folders are made before anything is written into them, the log's own folder before
    // StartSessionLog.
    BatchRunTest() {
        MakeDir(tablesDir);
        MakeDir(dataDir);
        MakeDir(dir / "logs");
        // The first line is the table's remark. The second maps byte 65, 'A', to 97, 'a'; bytes
        // without a line of their own stay as they are.
        WriteBytes(tablesDir + "upper.tbl", "A to a\r\n65=97\r\n");
        host.chosenTable = "upper.tbl";
        log.StartSessionLog();
        // An empty table list keeps the header at a fixed length, which LogEntries relies on when
        // it cuts the header off.
        log.LogTableList({});
    }

    /// Puts a file of `size` bytes on the list and gives its full name.
    std::string AddInput(const std::string& name, std::size_t size) {
        // Files are converted in the order they are added, since the name goes to the end of the
        // host's list. A size of 0 makes an empty file, not a missing one; tests that want a
        // missing input push a name themselves.
        const std::string path = dataDir + name;
        WriteBytes(path, InputBytes(size));
        host.files.push_back(path);
        return path;
    }

    /// The lines of the log after its header (which has no table list).
    TLines LogEntries() const {
        // Reads the file anew at each call, so a hook can look at the log in the middle of a run
        // and see just what has been written by then.
        const std::string text = ReadBytes(log.LogFileName());
        TLines lines;
        std::size_t start = 0;
        // Cuts at each CR LF and goes on two bytes later. "x\r\n\r\n" gives "x" and "", so the
        // blank lines between entries are kept and compared too.
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2) {
            lines.push_back(text.substr(start, end - start));
        }
        // After the loop `start` stands just past the last CR LF. It equals the size only when
        // nothing follows, so a half-written last line is reported instead of being dropped
        // unseen.
        EXPECT_EQ(start, text.size()) << "the log's last line has no CR LF";
        const std::size_t headerLines = 6;
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot stand in a
        // function that returns one.
        EXPECT_GE(lines.size(), headerLines);
        lines.erase(lines.begin(), lines.begin() + static_cast<long>(headerLines));
        return lines;
    }

    /// The run's last event is its end, once, with its summary.
    void ExpectEndedNormally() const {
        // KeepRunning is true here even after a run that was stopped: reaching the normal end
        // clears the stop. A run that fails on its log skips that step, which is why the two
        // endings have separate checks.
        EXPECT_FALSE(run.Running());
        EXPECT_TRUE(run.KeepRunning());
        // The ASSERT lines guard what follows them: back() on an empty vector and the dereference
        // of an empty optional.
        ASSERT_FALSE(host.events.empty());
        EXPECT_TRUE(host.events.back().starts_with("RunEnded ")) << host.events.back();
        EXPECT_EQ(RunEndedEvents(), 1);
        ASSERT_TRUE(host.summary.has_value());
        EXPECT_EQ(host.summary->logFileName, log.LogFileName());
    }

    /// A log failure ends the run without its end event, so that the front
    /// end keeps the state of a run under way.
    void ExpectEndedByLogFailure() const {
        EXPECT_FALSE(run.Running());
        EXPECT_EQ(RunEndedEvents(), 0);
        EXPECT_FALSE(host.summary.has_value());
    }

    // Matches the event's opening word and ignores its counts, so an end event with unexpected
    // numbers is still counted.
    long RunEndedEvents() const {
        return std::count_if(host.events.begin(), host.events.end(), [](const std::string& event) {
            return event.starts_with("RunEnded ");
        });
    }

    // Members are built in this order and destroyed in reverse. The folder must come before the
    // paths and the log made from it, and the host and the log before the run that is given them.
    TTempDir dir;
    TFixedClock clock;
    // The closing slash matters: names are appended straight to this prefix, here and by the run,
    // which gets it as its tables folder.
    const std::string tablesDir = dir / "tables/";
    const std::string tablePath = tablesDir + "upper.tbl";
    const std::string dataDir = dir / "data/";
    TSessionLog log{dir / "logs/", clock};
    TRecordingBatchHost host;
    TBatchRun run{host, log, tablesDir};
};

TEST_F(BatchRunTest, ConvertsEachFileWithItsEventsInOrder) {
    const std::string a = AddInput("a.txt", 70);
    const std::string b = AddInput("b.txt", 40);

    run.Run();

    // The total is 70 + 40 = 110. The listening event stands between the two files only, not
    // before the first nor after the last.
    EXPECT_EQ(host.events,
              (TLines{RunStartedEvent(2, 110), FileStartedEvent(0, a),
                      FileFinishedEvent(0, crDone, "Done"), kListenForStop, FileStartedEvent(1, b),
                      FileFinishedEvent(1, crDone, "Done"), RunEndedEvent(2, 0, 0)}));
    // Progress is told after each full 32 bytes and starts again with each file: 70 bytes give 32
    // and 64, the last 6 bytes give no call, and 40 bytes give 32.
    EXPECT_EQ(host.progressCounts, (std::vector<std::int64_t>{32, 64, 32}));
    // The list is asked for once per run, however many files it holds.
    EXPECT_EQ(host.filesCalls, 1);
    ASSERT_EQ(host.results.size(), 2U);
    EXPECT_EQ(host.results[0].outputName, dataDir + "C1_a.txt");
    EXPECT_EQ(host.results[1].outputName, dataDir + "C1_b.txt");
    EXPECT_EQ(ReadBytes(dataDir + "C1_a.txt"), ConvertedBytes(70));
    EXPECT_EQ(ReadBytes(dataDir + "C1_b.txt"), ConvertedBytes(40));
}

TEST_F(BatchRunTest, TellsAFilesResultOnlyOnceItsEntryIsLogged) {
    const std::string a = AddInput("a.txt", 70);
    TLines logged;
    // Takes the log as it stands at the moment the result is told. Were the result told first, the
    // entry would lack its last lines here, though the log would look complete after the run.
    host.onFileFinished = [&] { logged = LogEntries(); };

    run.Run();

    EXPECT_EQ(logged, ConversionEntry(a, dataDir + "C1_a.txt", tablePath, "Done"));
}

TEST_F(BatchRunTest, RemovesLeftoverPartFilesBesideTheInputsAndLogsWhy) {
    const std::string a = AddInput("a.txt", 70);
    MakeDir(dir / "other");
    const std::string b = dir / "other/b.txt";
    WriteBytes(b, InputBytes(3));
    host.files.push_back(b);
    const std::string left = dataDir + ".convertor-0000000001.part";
    const std::string leftOther = dir / "other/.convertor-0000000002.part";
    // This one lies in the parent folder, where no input is, so the run must leave it alone. The
    // clean-up covers just the folders the inputs are in.
    const std::string notBeside = dir / ".convertor-0000000003.part";
    for (const std::string& part : {left, leftOther, notBeside})
        WriteBytes(part, "an interrupted conversion");

    run.Run();

    EXPECT_FALSE(Exists(left));
    EXPECT_FALSE(Exists(leftOther));
    EXPECT_TRUE(Exists(notBeside));
    const std::string reason = "     reason : left by a conversion that was interrupted";
    // Both removals share one entry, closed by a single blank line, and it comes before the first
    // conversion's entry.
    EXPECT_EQ(LogEntries(),
              Joined({{"Removed " + left, reason, "Removed " + leftOther, reason, ""},
                      ConversionEntry(a, dataDir + "C1_a.txt", tablePath, "Done"),
                      ConversionEntry(b, dir / "other/C1_b.txt", tablePath, "Done")}));
}

// A script is told what each output holds: its size, and whether the table
// changed anything at all ("b" stays "b").
TEST_F(BatchRunTest, EachResultGivesTheBytesKeptAndWhetherAnyChanged) {
    AddInput("a.txt", 70);
    const std::string b = dataDir + "b.txt";
    WriteBytes(b, "bbb");
    host.files.push_back(b);
    host.files.push_back(dataDir + "missing.txt");

    run.Run();

    ASSERT_EQ(host.results.size(), 3U);
    EXPECT_EQ(host.results[0].outputBytes, 70);
    EXPECT_TRUE(host.results[0].bytesChanged);
    EXPECT_EQ(host.results[1].outputBytes, 3);
    EXPECT_FALSE(host.results[1].bytesChanged);
    EXPECT_EQ(host.results[2].code, crInputReadError);
    // -1 stands for no output at all, so a failed file cannot be taken for one whose output holds
    // 0 bytes.
    EXPECT_EQ(host.results[2].outputBytes, -1);
    EXPECT_FALSE(host.results[2].bytesChanged);
}

TEST_F(BatchRunTest, LogsAConversionEntryPerFile) {
    const std::string a = AddInput("a.txt", 64);
    const std::string b = AddInput("b.txt", 3);

    run.Run();

    EXPECT_EQ(LogEntries(), Joined({ConversionEntry(a, dataDir + "C1_a.txt", tablePath, "Done"),
                                    ConversionEntry(b, dataDir + "C1_b.txt", tablePath, "Done")}));
}

TEST_F(BatchRunTest, NormalRunEndsRightAfterTheLastFilesResult) {
    AddInput("a.txt", 64);
    AddInput("b.txt", 64);

    run.Run();

    ExpectEndedNormally();
    // Keeps the index in the next line from going below zero.
    ASSERT_GE(host.events.size(), 2U);
    EXPECT_EQ(host.events[host.events.size() - 2], FileFinishedEvent(1, crDone, "Done"));
    EXPECT_EQ(host.summary->done, 2);
}

TEST_F(BatchRunTest, IsRunningWhileItConvertsAndTellsWhatItConverts) {
    const std::string a = AddInput("a.txt", 32);
    std::vector<bool> runningDuringEvents;
    std::string inputDuringEvents;
    host.onEvents = [&] {
        runningDuringEvents.push_back(run.Running());
        inputDuringEvents = host.currentInput;
    };
    EXPECT_FALSE(run.Running());
    // KeepRunning is false before the first run but true after a normal end, so it cannot serve to
    // ask whether a run is under way; Running does that.
    EXPECT_FALSE(run.KeepRunning());

    run.Run();

    // 32 bytes make exactly one progress call, so the hook runs once. Comparing the whole vector
    // checks that count along with the value.
    EXPECT_EQ(runningDuringEvents, std::vector<bool>{true});
    EXPECT_EQ(inputDuringEvents, a);
    EXPECT_FALSE(run.Running());
}

TEST_F(BatchRunTest, EmptyListLogsNothingAndTellsOnlyTheStartAndTheEnd) {
    const std::string logBefore = ReadBytes(log.LogFileName());

    run.Run();

    // A run over no files still tells its start and its end, so a front end that changes its state
    // at the start gets to change it back.
    EXPECT_EQ(host.events, (TLines{RunStartedEvent(0, 0), RunEndedEvent(0, 0, 0)}));
    EXPECT_EQ(ReadBytes(log.LogFileName()), logBefore);
    ExpectEndedNormally();
}

TEST_F(BatchRunTest, StopDuringSecondOfFiveFinishesItAndAbortsTheRest) {
    TLines inputs;
    for (const char* name : {"f1.txt", "f2.txt", "f3.txt", "f4.txt", "f5.txt"}) {
        inputs.push_back(AddInput(name, 100));
    }
    // One of the skipped files already has a C1_ copy: its aborted entry
    // names the output it would have been given now.
    WriteBytes(dataDir + "C1_f4.txt", "old");
    int stopClicks = 0;
    host.onEvents = [&] {
        // Acts on the file's name and not on a count of calls, so the stop falls inside the second
        // file whatever the first one reports.
        if (host.currentInput == inputs[1]) {
            run.RequestStop();
            ++stopClicks;
        }
    };

    run.Run();

    // 100 bytes make progress calls at 32, 64 and 96. The file goes on after the first stop, and
    // asking again changes nothing.
    EXPECT_EQ(stopClicks, 3);
    // A stop lets the file under way finish as Done. Each later file is then passed over with an
    // aborted event that carries the output name it would have had, and the host is still listened
    // to before each of them.
    EXPECT_EQ(host.events,
              (TLines{RunStartedEvent(5, 500), FileStartedEvent(0, inputs[0]),
                      FileFinishedEvent(0, crDone, "Done"), kListenForStop,
                      FileStartedEvent(1, inputs[1]), FileFinishedEvent(1, crDone, "Done"),
                      kListenForStop, FileAbortedEvent(2, inputs[2], dataDir + "C1_f3.txt"),
                      kListenForStop, FileAbortedEvent(3, inputs[3], dataDir + "C2_f4.txt"),
                      kListenForStop, FileAbortedEvent(4, inputs[4], dataDir + "C1_f5.txt"),
                      RunEndedEvent(2, 0, 3)}));
    EXPECT_EQ(ReadBytes(dataDir + "C1_f2.txt"), ConvertedBytes(100));
    // Naming the output of a skipped file must not create it: the names appear in the events and
    // the log but not on the disk, and the old C1_f4.txt keeps its bytes.
    EXPECT_FALSE(Exists(dataDir + "C1_f3.txt"));
    EXPECT_EQ(ReadBytes(dataDir + "C1_f4.txt"), "old");
    EXPECT_FALSE(Exists(dataDir + "C2_f4.txt"));
    EXPECT_FALSE(Exists(dataDir + "C1_f5.txt"));
    EXPECT_EQ(LogEntries(),
              Joined({ConversionEntry(inputs[0], dataDir + "C1_f1.txt", tablePath, "Done"),
                      ConversionEntry(inputs[1], dataDir + "C1_f2.txt", tablePath, "Done"),
                      AbortedEntry(inputs[2], dataDir + "C1_f3.txt", tablePath),
                      AbortedEntry(inputs[3], dataDir + "C2_f4.txt", tablePath),
                      AbortedEntry(inputs[4], dataDir + "C1_f5.txt", tablePath)}));
    ExpectEndedNormally();
}

TEST_F(BatchRunTest, AbandonWhileTheFilesAreMeasuredOnAHungDiskAbortsEveryFileAtOnce) {
    const std::string first = AddInput("f1.txt", 100);
    const std::string held = AddInput("held.txt", 100);
    THeldDisk disk("held");
    run.beforeFileMeasured = disk.Gate();
    // The host hears the waits before the run starts, and stops it, then
    // abandons it, while the disk still holds the measuring.
    host.onEvents = [&] {
        // runFiles is filled when the start of the run is told, so while it is empty and the disk
        // holds, the run is still measuring.
        if (disk.Holding() && host.runFiles.empty()) {
            run.RequestStop();
            run.AbandonFile();
        }
    };

    run.Run();

    // The disk still holding after Run has returned shows that the run gave the measuring up
    // instead of waiting for it to end.
    EXPECT_TRUE(disk.Holding()) << "the run did not wait for the disk";
    // The total is 0, not 200, because no measuring was completed. Neither file has a started
    // event: both go straight to aborted, under names chosen without an answer from the disk.
    EXPECT_EQ(host.events,
              (TLines{RunStartedEvent(2, 0), FileAbortedEvent(0, first, dataDir + "C1_f1.txt"),
                      kListenForStop, FileAbortedEvent(1, held, dataDir + "C1_held.txt"),
                      RunEndedEvent(0, 0, 2)}));
    EXPECT_EQ(LogEntries(), Joined({AbortedEntry(first, dataDir + "C1_f1.txt", tablePath),
                                    AbortedEntry(held, dataDir + "C1_held.txt", tablePath)}));
    ExpectEndedNormally();
}

TEST_F(BatchRunTest, StopWhileTheFilesAreMeasuredConvertsTheFirstFileAndAbortsTheRest) {
    const std::string held = AddInput("held.txt", 100);
    const std::string second = AddInput("second.txt", 100);
    THeldDisk disk("held");
    run.beforeFileMeasured = disk.Gate();
    host.onEvents = [&] {
        if (disk.Holding() && host.runFiles.empty()) {
            // The stop is asked before the disk is released, so it is certain to be in place when
            // the measuring ends.
            run.RequestStop();
            disk.Release();
        }
    };

    run.Run();

    // Without an abandon the measuring completes, and the total is 100 + 100 = 200. The stop does
    // not reach the first file, which is converted in full; it takes effect at the next one.
    EXPECT_EQ(host.events, (TLines{RunStartedEvent(2, 200), FileStartedEvent(0, held),
                                   FileFinishedEvent(0, crDone, "Done"), kListenForStop,
                                   FileAbortedEvent(1, second, dataDir + "C1_second.txt"),
                                   RunEndedEvent(1, 0, 1)}));
    EXPECT_EQ(ReadBytes(dataDir + "C1_held.txt"), ConvertedBytes(100));
    ExpectEndedNormally();
}

TEST_F(BatchRunTest, StopDuringLastFileWritesNoAbortedEntry) {
    const std::string a = AddInput("a.txt", 64);
    const std::string b = AddInput("b.txt", 64);
    host.onEvents = [&] {
        if (host.currentInput == b) {
            run.RequestStop();
        }
    };

    run.Run();

    EXPECT_EQ(LogEntries(), Joined({ConversionEntry(a, dataDir + "C1_a.txt", tablePath, "Done"),
                                    ConversionEntry(b, dataDir + "C1_b.txt", tablePath, "Done")}));
    // The stop came when no file was left to skip, so the run counts as complete, with no trace of
    // the stop in the log or the summary.
    EXPECT_EQ(host.summary->aborted, 0);
    ExpectEndedNormally();
}

TEST_F(BatchRunTest, StopAskedInOneRunDoesNotReachTheNext) {
    const std::string a = AddInput("a.txt", 64);
    const std::string b = AddInput("b.txt", 64);
    host.onEvents = [&] { run.RequestStop(); };
    run.Run();
    host.onEvents = nullptr;
    // Clearing leaves just the second run's events, which the comparison below needs and which
    // lets ExpectEndedNormally find a single end event.
    host.events.clear();

    run.Run();

    // The second run converts both files: a again beside its first copy, and
    // b, which the first run skipped.
    EXPECT_TRUE(Exists(dataDir + "C2_a.txt"));
    EXPECT_TRUE(Exists(dataDir + "C1_b.txt"));
    EXPECT_FALSE(Exists(dataDir + "C2_b.txt"));
    EXPECT_EQ(host.events,
              (TLines{RunStartedEvent(2, 128), FileStartedEvent(0, a),
                      FileFinishedEvent(0, crDone, "Done"), kListenForStop, FileStartedEvent(1, b),
                      FileFinishedEvent(1, crDone, "Done"), RunEndedEvent(2, 0, 0)}));
    ExpectEndedNormally();
}

TEST_F(BatchRunTest, MissingInputIsAReadErrorAndTheRunGoesOn) {
    const std::string a = AddInput("a.txt", 40);
    const std::string gone = dataDir + "gone.txt";
    host.files.push_back(gone);
    const std::string c = AddInput("c.txt", 40);

    run.Run();

    // The entry of the missing file names C1_gone.txt although no such output is made: the log
    // tells where the file would have gone.
    EXPECT_EQ(LogEntries(), Joined({ConversionEntry(a, dataDir + "C1_a.txt", tablePath, "Done"),
                                    ConversionEntry(gone, dataDir + "C1_gone.txt", tablePath,
                                                    "Error : read error on input file"),
                                    ConversionEntry(c, dataDir + "C1_c.txt", tablePath, "Done")}));
    // Events 0 to 3 are the run's start, a's start and finish, and the listening; 4 is the start
    // of the missing file and 5 its result.
    EXPECT_EQ(host.events[5],
              FileFinishedEvent(1, crInputReadError, "Error : read error on input file"));
    EXPECT_FALSE(Exists(dataDir + "C1_gone.txt"));
    EXPECT_TRUE(Exists(dataDir + "C1_c.txt"));
    ExpectEndedNormally();
}

TEST_F(BatchRunTest, RemovedTableFailsEveryFile) {
    const std::string a = AddInput("a.txt", 40);
    const std::string b = AddInput("b.txt", 40);
    // The table goes after the fixture has chosen it, so the run meets the loss only when it comes
    // to convert.
    std::remove(tablePath.c_str());

    run.Run();

    EXPECT_EQ(
        LogEntries(),
        Joined({ConversionEntry(a, dataDir + "C1_a.txt", tablePath, "Error : No table file"),
                ConversionEntry(b, dataDir + "C1_b.txt", tablePath, "Error : No table file")}));
    EXPECT_FALSE(Exists(dataDir + "C1_a.txt"));
    EXPECT_FALSE(Exists(dataDir + "C1_b.txt"));
    ASSERT_EQ(host.results.size(), 2U);
    // A table that cannot be read does not end the run early: each file fails for itself, with its
    // own result and its own entry.
    for (const TFileResult& result : host.results) {
        EXPECT_EQ(result.code, crNoTableFile);
        EXPECT_EQ(result.text, "Error : No table file");
        // The person reads the table and the reason; the log keeps the fixed
        // text.
        EXPECT_EQ(result.reason,
                  "Error : No table file: " + tablePath + ": No such file or directory");
    }
    EXPECT_EQ(host.summary->failed, 2);
    ExpectEndedNormally();
}

TEST_F(BatchRunTest, SecondRunOverTheSameListTakesC2Names) {
    const std::string a = AddInput("a.txt", 40);
    run.Run();

    run.Run();

    // Both runs write into the same session log, so the entries of the first are still there,
    // ahead of those of the second. C1_a.txt exists by then, so the second copy takes the next
    // number.
    EXPECT_EQ(LogEntries(), Joined({ConversionEntry(a, dataDir + "C1_a.txt", tablePath, "Done"),
                                    ConversionEntry(a, dataDir + "C2_a.txt", tablePath, "Done")}));
    EXPECT_EQ(ReadBytes(dataDir + "C2_a.txt"), ConvertedBytes(40));
}

// One row describes a setup and the result expected from it in three forms: the code, the fixed
// text for the log, and the longer reason for a person.
struct TResultCase {
    const char* name;
    const char* table;     // content of the chosen table; nullptr: no such file
    std::size_t inputSize; // 0: an empty input file
    bool outputIsFolder;   // a folder stands where the output goes
    TConvertResult code;
    const char* result;
    const char* shown; // what the first status line adds after the file's name
    // The result as a person reads it, where it is not built from the above.
    const char* reason = nullptr;
};

class BatchRunResult : public BatchRunTest, public ::testing::WithParamInterface<TResultCase> {};

// Converts a single file under each row's setup. It checks that the event and the log carry the
// fixed text and that the reason adds the file at fault.
TEST_P(BatchRunResult, ShowsAndLogsTheResultTextOfTheCode) {
    const TResultCase& c = GetParam();
    host.chosenTable = "chosen.tbl";
    if (c.table != nullptr) {
        WriteBytes(tablesDir + "chosen.tbl", c.table);
    }
    const std::string a = AddInput("a.txt", c.inputSize);
    // A folder in the way makes the file fail under C1_a.txt. An ordinary file of that name would
    // instead move the output on to C2_a.txt.
    if (c.outputIsFolder) {
        MakeDir(dataDir + "C1_a.txt");
    }

    run.Run();

    // Events 0 and 1 are the starts of the run and of the file.
    EXPECT_EQ(host.events[2], FileFinishedEvent(0, c.code, c.result));
    // Works out which file the reason must name. A corrupt table is recognised by "Table" in
    // "Error : Table file corrupt"; the missing table needs the test for nullptr, since "No table
    // file" has a small t. Otherwise it is the output when a folder blocks it, else the input.
    const std::string faulty =
        c.table == nullptr || std::string(c.result).find("Table") != std::string::npos
            ? tablesDir + "chosen.tbl"
        : c.outputIsFolder ? dataDir + "C1_a.txt"
                           : a;
    ASSERT_EQ(host.results.size(), 1U);
    // A row's own `reason` wins. Failing that, the text is built from three parts, for example
    // "Error : read error on input file: <a.txt's path>: the file is empty"; an empty `shown`
    // leaves the result text alone.
    EXPECT_EQ(host.results[0].reason,
              c.reason ? std::string(c.reason)
                       : std::string(c.result) + (*c.shown ? ": " + faulty + ": " + c.shown : ""));
    EXPECT_EQ(LogEntries(),
              ConversionEntry(a, dataDir + "C1_a.txt", tablesDir + "chosen.tbl", c.result));
    ExpectEndedNormally();
}

// In these tables too the first line is a remark, so "copy" alone is a valid table without
// mappings, while in the corrupt one it is the second line, "remark", that does not parse.
const TResultCase kResultCases[] = {
    // A table that maps nothing changes no byte: the log keeps "Done".
    {"Done", "copy\r\n", 40, false, crDone, "Done", "", "Done (no byte changed)"},
    {"NoTableFile", nullptr, 40, false, crNoTableFile, "Error : No table file",
     "No such file or directory"},
    {"TableCorrupt", "bad\r\nremark\r\n", 40, false, crTableCorrupt, "Error : Table file corrupt",
     "cannot be read, or holds a line that does not parse"},
    {"EmptyInput", "copy\r\n", 0, false, crInputReadError, "Error : read error on input file",
     "the file is empty"},
    {"OutputNameIsAFolder", "copy\r\n", 40, true, crOutputWriteError,
     "Error : write error on output file", "Is a directory"},
};

// gtest puts the row's name into the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Codes, BatchRunResult, ::testing::ValuesIn(kResultCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(BatchRunTest, LogGoneBeforeTheRunEndsItAtTheFirstEntry) {
    const std::string a = AddInput("a.txt", 40);
    AddInput("b.txt", 40);
    // The fixture has already written the header, so the log was in good order and vanishes
    // between the session's start and the run.
    std::remove(log.LogFileName().c_str());

    EXPECT_IO_ERROR(run.Run(), 2, "File not found");

    ExpectEndedByLogFailure();
    EXPECT_TRUE(run.KeepRunning());
    // The file is told as started before its entry is begun, so the failure leaves a started event
    // without a finished one. The second file is not reached.
    EXPECT_EQ(host.events, (TLines{RunStartedEvent(2, 80), FileStartedEvent(0, a)}));
    EXPECT_FALSE(Exists(dataDir + "C1_a.txt"));
    // The run must not make the log anew: a fresh file would lack the header and all the earlier
    // entries.
    EXPECT_FALSE(Exists(log.LogFileName()));
}

TEST_F(BatchRunTest, LogGoneAfterAStopEndsItAtTheAbortedEntry) {
    const std::string a = AddInput("a.txt", 40);
    AddInput("b.txt", 40);
    AddInput("c.txt", 40);
    // Runs at the one progress call of a, at 32 of its 40 bytes. The conversion still ends as
    // Done, and the failure shows only with the next entry, b's aborted one.
    host.onEvents = [&] {
        run.RequestStop();
        std::remove(log.LogFileName().c_str());
    };

    EXPECT_IO_ERROR(run.Run(), 2, "File not found");

    ExpectEndedByLogFailure();
    // The stop asked stays asked: the end of the run that would clear it was
    // never reached.
    EXPECT_FALSE(run.KeepRunning());
    // The file whose aborted entry failed is not told as aborted.
    EXPECT_EQ(host.events, (TLines{RunStartedEvent(3, 120), FileStartedEvent(0, a),
                                   FileFinishedEvent(0, crDone, "Done"), kListenForStop}));
    EXPECT_EQ(ReadBytes(dataDir + "C1_a.txt"), ConvertedBytes(40));
    EXPECT_FALSE(Exists(dataDir + "C1_b.txt"));
}

TEST_F(BatchRunTest, StopHeardBetweenSmallFilesEndsTheRunBeforeTheNextFile) {
    // Files under 32 bytes make no progress calls: only the calls between
    // files can hear the stop.
    const std::string a = AddInput("a.txt", 10);
    const std::string b = AddInput("b.txt", 10);
    const std::string c = AddInput("c.txt", 10);
    host.onBetweenFiles = [&] { run.RequestStop(); };

    run.Run();

    EXPECT_TRUE(host.progressCounts.empty());
    // Three files have two gaps. The stop is asked at the first, yet the host is called at the
    // second as well, before c is passed over.
    EXPECT_EQ(host.betweenFiles, 2) << "between files only, never before the first";
    EXPECT_EQ(LogEntries(), Joined({ConversionEntry(a, dataDir + "C1_a.txt", tablePath, "Done"),
                                    AbortedEntry(b, dataDir + "C1_b.txt", tablePath),
                                    AbortedEntry(c, dataDir + "C1_c.txt", tablePath)}));
    EXPECT_FALSE(Exists(dataDir + "C1_b.txt"));
    ExpectEndedNormally();
}

TEST_F(BatchRunTest, RunStartTellsEachFileWithItsSizeAndTheirSum) {
    const std::string a = AddInput("a.txt", 100);
    const std::string gone = dataDir + "gone.txt";
    host.files.push_back(gone);
    const std::string c = AddInput("c.txt", 40);
    const std::string d = AddInput("d.txt", 0);

    run.Run();

    const TLines inputs = {a, gone, c, d};
    // A missing file and an empty one both count as 0 bytes, so the run can start and the sum
    // stays 100 + 40 = 140. The missing one shows up as an error when its turn comes.
    const std::int64_t sizes[] = {100, 0, 40, 0};
    // Ends the test on a wrong count, before the loop could read past the four expected values.
    ASSERT_EQ(host.runFiles.size(), 4U);
    for (std::size_t i = 0; i < host.runFiles.size(); ++i) {
        EXPECT_EQ(host.runFiles[i].position, static_cast<int>(i));
        EXPECT_EQ(host.runFiles[i].input, inputs[i]);
        EXPECT_EQ(host.runFiles[i].size, sizes[i]) << inputs[i];
    }
    EXPECT_EQ(host.totalSize, 140);
}

TEST_F(BatchRunTest, RunOfSeveralFilesEndsWithItsSummary) {
    AddInput("a.txt", 40);
    host.files.push_back(dataDir + "gone.txt");
    AddInput("c.txt", 40);
    AddInput("d.txt", 40);
    host.onBetweenFiles = [&] {
        // The second gap lies after the missing file and before c. By then one file is done and
        // one has failed, which leaves c and d to be aborted: 1, 1 and 2.
        if (host.betweenFiles == 2) {
            run.RequestStop();
        }
    };
    std::string currentDuringConversion;
    host.onEvents = [&] { currentDuringConversion = run.CurrentFile(); };

    run.Run();

    ASSERT_TRUE(host.summary.has_value());
    EXPECT_EQ(host.summary->done, 1);
    EXPECT_EQ(host.summary->failed, 1);
    EXPECT_EQ(host.summary->aborted, 2);
    EXPECT_EQ(host.summary->logFileName, log.LogFileName());
    EXPECT_EQ(SummaryText(*host.summary),
              "1 done, 1 failed, 2 aborted; session log " + log.LogFileName());
    // Of the four files only a makes a progress call, since the missing one cannot be read and the
    // last two are skipped. Its name therefore stays in the variable to the end.
    EXPECT_EQ(currentDuringConversion, dataDir + "a.txt");
    EXPECT_EQ(run.CurrentFile(), "");
    ExpectEndedNormally();
}

TEST_F(BatchRunTest, ARunOfOneFileEndsWithItsSummaryAndAFailedRunWithNone) {
    AddInput("a.txt", 40);
    run.Run();
    ASSERT_TRUE(host.summary.has_value());
    EXPECT_EQ(host.summary->done, 1);

    // Emptied so that the first run's summary cannot pass for one given by the second, failed run.
    host.summary.reset();
    AddInput("b.txt", 40);
    std::remove(log.LogFileName().c_str());
    EXPECT_IO_ERROR(run.Run(), 2, "File not found");
    EXPECT_FALSE(host.summary.has_value());
}

// The names in `folder`, sorted.
TLines FolderNames(const std::string& folder) {
    TLines names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no set order. Hidden names are among them, so a
    // leftover ".convertor-" part file would show up in a comparison.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(BatchRunTest, AbandonDuringTheSecondOfThreeFilesDeletesItsOutputAndAbortsTheRest) {
    const std::string a = AddInput("a.txt", 40);
    const std::string b = AddInput("b.txt", 100000);
    const std::string c = AddInput("c.txt", 40);
    // The user stops, then abandons the file under way.
    host.onEvents = [&] {
        if (host.currentInput == b) {
            run.RequestStop();
            run.AbandonFile();
        }
    };

    run.Run();

    const std::string bOutput = dataDir + "C1_b.txt";
    // The abandoned file gets a finished event, because it was begun, while c gets an aborted one.
    // The end event's counts are 1 done, 0 failed and 1 aborted: the abandoned file is in none of
    // them and appears in the summary's own count.
    EXPECT_EQ(host.events,
              (TLines{RunStartedEvent(3, 100080), FileStartedEvent(0, a),
                      FileFinishedEvent(0, crDone, "Done"), kListenForStop, FileStartedEvent(1, b),
                      FileFinishedEvent(1, crSeriousError, "Abandoned by user"), kListenForStop,
                      FileAbortedEvent(2, c, dataDir + "C1_c.txt"), RunEndedEvent(1, 0, 1)}));
    // Only files that were begun have a result, so c has none.
    ASSERT_EQ(host.results.size(), 2u);
    EXPECT_FALSE(host.results[0].abandoned);
    // An abandoned file shares crSeriousError with real failures, so this flag and not the code
    // tells the two apart.
    EXPECT_TRUE(host.results[1].abandoned);
    EXPECT_EQ(host.results[1].outputName, bOutput);
    EXPECT_EQ(host.results[1].reason, "Abandoned by user; deleted " + bOutput);
    EXPECT_EQ(LogEntries(), Joined({ConversionEntry(a, dataDir + "C1_a.txt", tablePath, "Done"),
                                    ConversionEntry(b, bOutput, tablePath, "Abandoned by user"),
                                    AbortedEntry(c, dataDir + "C1_c.txt", tablePath)}));
    // The converter removes it on its own thread once the file operation under
    // way lets it.
    run.AwaitAbandonedWork();
    // Nothing of b's conversion is left, under its name or any other.
    EXPECT_EQ(FolderNames(dataDir), (TLines{"C1_a.txt", "a.txt", "b.txt", "c.txt"}));
    ASSERT_TRUE(host.summary.has_value());
    EXPECT_EQ(host.summary->abandoned, 1);
    EXPECT_EQ(SummaryText(*host.summary),
              "1 done, 0 failed, 1 abandoned, 1 aborted; session log " + log.LogFileName());
    ExpectEndedNormally();
}

TEST_F(BatchRunTest, LongNamesConvertAndOnesTooLongForTheOutputFailFirstLeavingNothing) {
    // 252 bytes give the longest output name, 253 one longer than any.
    AddInput(std::string(252, 'l'), 100);
    AddInput(std::string(253, 't'), 100);

    run.Run();

    ASSERT_EQ(host.results.size(), 2u);
    EXPECT_EQ(host.results[0].reason, "Done");
    EXPECT_EQ(ReadBytes(dataDir + "C1_" + std::string(252, 'l')), ConvertedBytes(100));
    const std::string output = dataDir + "C1_" + std::string(253, 't');
    EXPECT_EQ(host.results[1].reason,
              "Error : write error on output file: " + output + ": File name too long");
    // The first file's 100 bytes make calls at 32, 64 and 96. No fourth call means the second file
    // failed before its conversion got going.
    EXPECT_TRUE(host.progressCounts.size() == 3u);
    EXPECT_EQ(FolderNames(dataDir), (TLines{"C1_" + std::string(252, 'l'), std::string(252, 'l'),
                                            std::string(253, 't')}));
}

TEST_F(BatchRunTest, AnInputCutWhileItConvertsFailsWithItsReasonAndKeepsItsOutput) {
    const std::string a = AddInput("a.txt", 1300001);
    // Cuts the input from within a progress call, so the converter has begun reading and finds
    // fewer bytes than it started with. Later calls set the same size again, which changes
    // nothing.
    host.onEvents = [&] { std::filesystem::resize_file(a, 1000); };

    run.Run();

    ASSERT_EQ(host.results.size(), 1u);
    EXPECT_EQ(host.results[0].code, crSeriousError);
    // Compares up to the opening bracket only, leaving the details that follow it open.
    EXPECT_TRUE(host.results[0].reason.starts_with("Error : Serious error: " + a +
                                                   ": the input changed while it was read ("))
        << host.results[0].reason;
    // The partial output stays after this failure, whereas the output of an abandoned file is
    // deleted.
    EXPECT_TRUE(Exists(dataDir + "C1_a.txt"));
    EXPECT_EQ(LogEntries(),
              ConversionEntry(a, dataDir + "C1_a.txt", tablePath, "Error : Serious error"));
    EXPECT_EQ(host.summary->failed, 1);
}

TEST_F(BatchRunTest, AnAbandonedFilesOutputIsGoneWhenItIsToldDeleted) {
    AddInput("a.txt", 1300001);
    // No stop is asked here: AbandonFile is enough by itself to end the file under way.
    host.onEvents = [&] { run.AbandonFile(); };
    bool outputLeft = true;
    // Looks at the disk while the result is being told. A look after the run would also pass if
    // the output were deleted a little later than the reason claims.
    host.onFileFinished = [&] { outputLeft = Exists(dataDir + "C1_a.txt"); };

    run.Run();

    ASSERT_EQ(host.results.size(), 1u);
    EXPECT_EQ(host.results[0].reason, "Abandoned by user; deleted " + dataDir + "C1_a.txt");
    EXPECT_FALSE(outputLeft);
    EXPECT_EQ(FolderNames(dataDir), (TLines{"a.txt"}));
}

TEST_F(BatchRunTest, AbandonAfterAFileEndedKeepsItsResultAndReachesNoLaterRun) {
    const std::string a = AddInput("a.txt", 40);
    const std::string b = AddInput("b.txt", 40);
    // The abandon arrives when no file is under way. The finished a keeps its output and its
    // result, and b is skipped as after a stop, although RequestStop is not called.
    host.onBetweenFiles = [&] { run.AbandonFile(); };

    run.Run();

    EXPECT_EQ(ReadBytes(dataDir + "C1_a.txt"), ConvertedBytes(40));
    EXPECT_EQ(LogEntries(), Joined({ConversionEntry(a, dataDir + "C1_a.txt", tablePath, "Done"),
                                    AbortedEntry(b, dataDir + "C1_b.txt", tablePath)}));
    // No conversion was cut short, so b counts as aborted and not as abandoned.
    EXPECT_EQ(host.summary->abandoned, 0);

    host.onBetweenFiles = nullptr;
    host.events.clear();
    run.Run();
    // An abandon remembered from the first run would cut this one short; instead both files are
    // converted again, 40 + 40 = 80 bytes.
    EXPECT_EQ(host.events,
              (TLines{RunStartedEvent(2, 80), FileStartedEvent(0, a),
                      FileFinishedEvent(0, crDone, "Done"), kListenForStop, FileStartedEvent(1, b),
                      FileFinishedEvent(1, crDone, "Done"), RunEndedEvent(2, 0, 0)}));
    ExpectEndedNormally();
}

TEST_F(BatchRunTest, AFileAbandonedWhileItsOutputIsReservedGetsItsEntry) {
    const std::string a = AddInput("a.txt", 40);
    const std::string b = AddInput("b.txt", 40);
    // The reservation of a's output hangs, as on a disk that does not answer,
    // until the test lets it go; the run keeps calling the host meanwhile.
    struct TGate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        bool passed = false;
    };
    // Shared ownership, because the hook is copied into the run and may still be used by the
    // converter's thread after Run has returned.
    auto gate = std::make_shared<TGate>();
    run.beforeOutputCreated = [gate](const std::string&) {
        std::unique_lock lock(gate->mutex);
        gate->opened.wait(lock, [&] { return gate->open; });
        gate->passed = true;
        gate->opened.notify_all();
    };
    // Called while the reservation hangs, which is the only chance to abandon here: no byte has
    // been converted, so there are no progress calls.
    host.onWait = [&] {
        run.RequestStop();
        run.AbandonFile();
    };

    run.Run();
    // The hung operation ends after the run; the converter's thread then
    // removes the reservation on its own.
    {
        std::unique_lock lock(gate->mutex);
        gate->open = true;
        gate->opened.notify_all();
        // The wait has a limit, so a converter that does not get past the gate cannot hang the
        // test here.
        gate->opened.wait_for(lock, std::chrono::seconds(5), [&] { return gate->passed; });
    }

    EXPECT_EQ(host.events,
              (TLines{RunStartedEvent(2, 80), FileStartedEvent(0, a),
                      FileFinishedEvent(0, crSeriousError, "Abandoned by user"), kListenForStop,
                      FileAbortedEvent(1, b, dataDir + "C1_b.txt"), RunEndedEvent(0, 0, 1)}));
    ASSERT_EQ(host.results.size(), 1u);
    // No "deleted ..." follows, unlike for a file abandoned while its bytes were being converted:
    // the run ended before the reservation was made and has no output to name. The empty name in
    // the log entry below has the same cause.
    EXPECT_EQ(host.results[0].reason, "Abandoned by user");
    EXPECT_EQ(LogEntries(), Joined({ConversionEntry(a, "", tablePath, "Abandoned by user"),
                                    AbortedEntry(b, dataDir + "C1_b.txt", tablePath)}));
    // Needed before the next check, because the reservation may be made and removed again only
    // after the gate has opened.
    run.AwaitAbandonedWork();
    EXPECT_FALSE(Exists(dataDir + "C1_a.txt"));
    ExpectEndedNormally();
}

TEST_F(BatchRunTest, FilesAbortedAfterAnAbandonOnAHungDiskAreNamedWithoutAskingIt) {
    const std::string a = AddInput("a.txt", 40);
    const std::string b = AddInput("b.txt", 40);
    // The disk would give b the next free name, but holds a's output.
    WriteBytes(dataDir + "C1_b.txt", "an earlier copy");
    THeldDisk disk("C1_a");
    run.beforeOutputCreated = disk.Gate();
    host.onWait = [&] {
        // Waits until the disk really holds a's output. An abandon at an earlier wait would test a
        // run that had not yet met the hung disk.
        if (disk.Holding())
            run.AbandonFile();
    };

    run.Run();

    EXPECT_TRUE(disk.Holding());
    // With C1_b.txt taken, a look at the disk would give C2_b.txt. The plain first name shows that
    // the run did not look, since the question could hang just as a's output does.
    EXPECT_EQ(host.events.at(host.events.size() - 2), FileAbortedEvent(1, b, dataDir + "C1_b.txt"));
    EXPECT_EQ(LogEntries(), Joined({ConversionEntry(a, "", tablePath, "Abandoned by user"),
                                    AbortedEntry(b, dataDir + "C1_b.txt", tablePath)}));
    ExpectEndedNormally();
    // Release comes first: the abandoned work cannot end while the disk holds it, so awaiting it
    // before would not return.
    disk.Release();
    run.AwaitAbandonedWork();
    EXPECT_FALSE(Exists(dataDir + "C1_a.txt"));
}

// Which write of the log a disk holds, in a run of a.txt and b.txt with a
// leftover part file beside them and a stop once a has ended: 1 names the
// part file removed, 2 begins a's entry, 3 ends it and 4 is b's aborted
// entry.
struct TLogHeldCase {
    const char* name;
    // Counted from 1, in step with the fixture's counter, which is raised before it is compared.
    int heldWrite;
    // The run's events up to that write, which is the last thing it does
    // when the write is given up; a conversion that had ended is told.
    int eventsBefore;
};

// gtest finds this by the argument's type and prints the row's name in its messages, where it
// would otherwise show the struct's raw bytes.
void PrintTo(const TLogHeldCase& c, std::ostream* out) {
    *out << c.name;
}

// The leftover files are cleared before the run's start is told, hence no events ahead of the
// first write. Two events precede the second write, the starts of the run and of the file. Giving
// up the third write still lets a's finished event out, and the listening event makes four before
// the last.
const TLogHeldCase kLogHeldCases[] = {
    {"RemovedPartFiles", 1, 0},
    {"EntryBegins", 2, 2},
    {"EntryEnds", 3, 3},
    {"AbortedEntry", 4, 4},
};

// Arranges a run that makes exactly four log writes and holds the one the row names, so the tests
// can cut the same run at each of them.
class BatchRunLogHeld : public BatchRunTest, public testing::WithParamInterface<TLogHeldCase> {
protected:
    BatchRunLogHeld() {
        a = AddInput("a.txt", 40);
        b = AddInput("b.txt", 40);
        WriteBytes(dataDir + ".convertor-0000000001.part", "an interrupted conversion");
        // Stopping when a's result is told leaves b to be aborted, which brings about the fourth
        // write.
        host.onFileFinished = [this] { run.RequestStop(); };
        run.beforeLogWritten = [this, gate = disk.Gate()](const std::string& name) {
            // Counts each write but passes only the chosen one to the disk's gate, so those before
            // it go through without delay.
            if (++writes == GetParam().heldWrite)
                gate(name);
        };
    }

    // The whole run's events and log when nothing is held.
    TLines AllEvents() const {
        // Also serves as the source of the shortened lists: a run that was cut off must have told
        // exactly the first events of this one.
        return {RunStartedEvent(2, 80),
                FileStartedEvent(0, a),
                FileFinishedEvent(0, crDone, "Done"),
                kListenForStop,
                FileAbortedEvent(1, b, dataDir + "C1_b.txt"),
                RunEndedEvent(1, 0, 1)};
    }
    // 3 lines for the removed part file and 5 for each of the two files, 13 in all.
    TLines AllEntries() const {
        return Joined({{"Removed " + dataDir + ".convertor-0000000001.part",
                        "     reason : left by a conversion that was interrupted", ""},
                       ConversionEntry(a, dataDir + "C1_a.txt", tablePath, "Done"),
                       AbortedEntry(b, dataDir + "C1_b.txt", tablePath)});
    }

    std::string a;
    std::string b;
    THeldDisk disk{".log"};
    // Atomic because the hook can run on the conversion's own thread while the test reads the
    // count on its own.
    std::atomic<int> writes{0};
};

TEST_P(BatchRunLogHeld, AWriteOfTheLogOnASlowDiskKeepsTheHostCalled) {
    // The entry is written by the conversion's own thread, whose waits the
    // host hears as a conversion's.
    int waits = 0;
    // Both hooks get the same function, since the row decides whether the held write is heard as a
    // wait of the conversion or of the log.
    host.onWait = host.onLogWait = [&] {
        // Waits count only while the disk holds. Letting three pass before the release shows that
        // the host is called again and again, not just once.
        if (disk.Holding() && ++waits == 3)
            disk.Release();
    };

    run.Run();

    EXPECT_EQ(waits, 3);
    EXPECT_EQ(writes, 4);
    EXPECT_EQ(host.events, AllEvents());
    EXPECT_EQ(LogEntries(), AllEntries());
    EXPECT_EQ(ReadBytes(dataDir + "C1_a.txt"), ConvertedBytes(40));
    ExpectEndedNormally();
}

TEST_P(BatchRunLogHeld, AnAbandonGivesUpAHeldWriteAndEndsTheRunAsAFailureOfTheLog) {
    host.onWait = host.onLogWait = [&] {
        if (disk.Holding()) {
            run.RequestStop();
            run.AbandonFile();
        }
    };

    // Caught by hand so that the message can be compared as well as the type.
    try {
        run.Run();
        ADD_FAILURE() << "the run did not fail";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), kLogGivenUpText);
    }

    EXPECT_TRUE(disk.Holding()) << "the run did not wait for the disk";
    // The write was given up but not undone: it is still held, and the run goes on reporting it as
    // pending after its end.
    EXPECT_TRUE(run.LogWritePending());
    const TLines all = AllEvents();
    EXPECT_EQ(host.events, TLines(all.begin(), all.begin() + GetParam().eventsBefore));
    ExpectEndedByLogFailure();

    // The write ends on its own once the disk answers; nothing after it.
    disk.Release();
    // Awaited before the count and the log are read, so the write let go has ended and any further
    // one would have been seen.
    run.AwaitAbandonedWork();
    EXPECT_FALSE(run.LogWritePending());
    EXPECT_EQ(writes, GetParam().heldWrite);
    const TLines entries = AllEntries();
    const int linesWritten[] = {0, 3, 6, 8, 13};
    TLines expected(entries.begin(), entries.begin() + linesWritten[GetParam().heldWrite]);
    EXPECT_EQ(LogEntries(), expected);
    // A conversion whose entry could not begin is dropped; one that ended
    // before its result was given up keeps its output.
    EXPECT_EQ(Exists(dataDir + "C1_a.txt"), GetParam().heldWrite >= 3);
}

INSTANTIATE_TEST_SUITE_P(Writes, BatchRunLogHeld, testing::ValuesIn(kLogHeldCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace

namespace {

// What stands at C1_a.txt when the run comes to name a.txt's output, and
// whether it appears only between the name's test and its creation.
struct TTakenNameCase {
    const char* name;
    bool meanwhile;
    // Gets the output name to occupy and a second path at which no file exists, so a link to it
    // dangles.
    std::function<void(const std::string& taken, const std::string& elsewhere)> take;
};

void PrintTo(const TTakenNameCase& c, std::ostream* out) {
    *out << c.name;
}

const TTakenNameCase kTakenNameCases[] = {
    {"FileCreatedMeanwhile", true,
     [](const std::string& taken, const std::string&) { WriteBytes(taken, "other run"); }},
    {"LinkPlantedMeanwhile", true,
     [](const std::string& taken, const std::string& elsewhere) {
         // An ASSERT returns from this function only, not from the test; the test then goes on and
         // its own checks fail or pass for themselves.
         ASSERT_EQ(symlink(elsewhere.c_str(), taken.c_str()), 0);
     }},
    // A dangling link counts as taken: writing through it would create a
    // file wherever it points.
    {"DanglingLinkBefore", false,
     [](const std::string& taken, const std::string& elsewhere) {
         ASSERT_EQ(symlink(elsewhere.c_str(), taken.c_str()), 0);
     }},
};

class BatchRunTakenName : public BatchRunTest,
                          public ::testing::WithParamInterface<TTakenNameCase> {};

} // namespace

// However the first name is taken, the output must go to C2_a.txt and the log must name that file,
// not the one tried first.
TEST_P(BatchRunTakenName, MovesOnToTheNextNumberAndLogsTheFileWritten) {
    const TTakenNameCase& c = GetParam();
    const std::string a = AddInput("a.txt", 40);
    const std::string taken = dataDir + "C1_a.txt";
    const std::string elsewhere = dataDir + "elsewhere.txt";
    // The hook runs just before an output is created, after its name was found free, so occupying
    // the name there makes the creation itself fail. The comparison with `taken` leaves the second
    // try, C2_a.txt, undisturbed.
    if (c.meanwhile) {
        run.beforeOutputCreated = [&](const std::string& name) {
            if (name == taken)
                c.take(taken, elsewhere);
        };
    } else {
        c.take(taken, elsewhere);
    }

    run.Run();

    EXPECT_EQ(LogEntries(), ConversionEntry(a, dataDir + "C2_a.txt", tablePath, "Done"));
    EXPECT_EQ(ReadBytes(dataDir + "C2_a.txt"), ConvertedBytes(40));
    // For the two rows with a link this shows that nothing was written through it, as that would
    // have created its target.
    EXPECT_FALSE(Exists(elsewhere));
    ExpectEndedNormally();
}

INSTANTIATE_TEST_SUITE_P(Takers, BatchRunTakenName, ::testing::ValuesIn(kTakenNameCases),
                         [](const auto& row) { return std::string(row.param.name); });
