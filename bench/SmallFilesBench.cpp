// Times many small files through each front end beside cp and a per-file tr
// loop: N files (default 10,000) of S bytes (default 4 KiB) of random bytes
// in one folder, each round with new outputs for every contender, the
// contenders interleaved round by round. Every output is checked against
// tr's; the medians and their ratios to cp are printed, and the peak
// resident memory of convertor-cli and of the window at a few file counts
// (flat is the aim).
//
// The outputs of a round are moved aside, not removed, until the end: an
// ext4 without a journal passes over the inodes freed in the last minute when
// it makes a file, so files removed just before a contender would slow it by
// their number, and only the contenders that write beside the inputs.
//
//   QT_QPA_PLATFORM=offscreen small_files_bench [--files N] [--bytes S]
//       [--runs R] [--dir FOLDER] [--rss N1,N2,...]
//
// The window's batch run is the real window (TfrmMain) in a process of its
// own: the files come in through Add file, the table is chosen, and the
// click on Run batch is timed inside that process.
#include "BenchSupport.h"
#include "ProcessTiming.h"
#include "window/ListBoxes.h"
#include "window/MainWindow.h"
#include "window/OpenDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct TSmallFilesOptions {
    int files = 10000;
    std::int64_t bytes = 4096;
    int runs = 3;
    std::string dir = "/tmp";
    std::vector<int> rssCounts{1000, 100000};
};

TSmallFilesOptions ParseOptions(int argc, char** argv) {
    TSmallFilesOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--files")
            options.files = std::stoi(value);
        else if (name == "--bytes")
            options.bytes = std::stoll(value);
        else if (name == "--runs")
            options.runs = std::stoi(value);
        else if (name == "--dir")
            options.dir = value;
        else if (name == "--rss") {
            options.rssCounts.clear();
            std::stringstream list(value);
            for (std::string count; std::getline(list, count, ',');)
                options.rssCounts.push_back(std::stoi(count));
        } else
            throw std::runtime_error("unknown option " + name);
    }
    return options;
}

constexpr char kTable[] = "perm";
constexpr char kWindowChild[] = "--window-child";

// "f000042.bin": names of one length, so that every order sorts them alike.
std::string InputName(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "f%06d.bin", index);
    return name;
}

// Writes the files 0 to count - 1 of `folder` that are not there yet.
void WriteInputs(const std::string& folder, int count, std::int64_t bytes) {
    std::filesystem::create_directories(folder);
    std::mt19937_64 random(42);
    std::string content(static_cast<std::size_t>(bytes), '\0');
    for (int index = 0; index < count; ++index) {
        for (char& byte : content)
            byte = static_cast<char>(random());
        const std::string path = folder + InputName(index);
        if (!std::filesystem::exists(path))
            std::ofstream(path, std::ios::binary)
                .write(content.data(), static_cast<std::streamsize>(bytes));
    }
}

// The program folder of a front end: its tables folder with the table.
void MakeProgramFolder(const std::string& folder, const std::string& program,
                       const std::vector<int>& permutation) {
    std::filesystem::create_directories(folder + "Tables");
    WritePermutationTable(folder + "Tables/" + kTable + ".tbl", permutation);
    if (!program.empty())
        std::filesystem::copy_file(program,
                                   folder + std::filesystem::path(program).filename().string());
}

// Moves every converted copy "C<n>_..." of `folder` into the new folder
// `aside` (removed at the end with the rest).
void MoveOutputsAside(const std::string& folder, const std::string& aside) {
    std::filesystem::create_directories(aside);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("C", 0) == 0)
            std::filesystem::rename(entry.path(), aside + entry.path().filename().string());
}

// Moves the folder `folder`, when there, to the new name `aside`.
void MoveFolderAside(const std::string& folder, const std::string& aside) {
    if (std::filesystem::exists(folder))
        std::filesystem::rename(folder, aside);
}

// Lets a child take a command line of any length: the kernel allows a
// quarter of the stack limit for the arguments.
void AllowLongCommandLine() {
    const rlimit stack{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_STACK, &stack);
}

// convertor-cli's file mode on the files 0 to count - 1 of `inputs`.
[[noreturn]] void RunCli(const std::string& program, const std::string& inputs, int count) {
    if (chdir(inputs.c_str()) != 0)
        _exit(126);
    AllowLongCommandLine();
    std::vector<std::string> argv{program, "-q", "-t", kTable};
    for (int index = 0; index < count; ++index)
        argv.push_back(InputName(index));
    ExecProgram(argv, "", "/dev/null");
}

// Reports an error on the terminal instead of a box that would wait.
class TPrintedErrorBox : public IErrorBox {
public:
    void Show(const std::string& message) override {
        std::fprintf(stderr, "window error: %s\n", message.c_str());
    }
};

// Answers Add file with the benchmark's files.
class TListedFiles : public TOpenDialog {
public:
    explicit TListedFiles(std::vector<std::string> names) : m_Names(std::move(names)) {}
    std::optional<std::vector<std::string>> Execute(const std::string&) override { return m_Names; }
    std::optional<TFolderChoice> ExecuteFolder(const std::string&, const TFolderChoice&) override {
        return std::nullopt;
    }

private:
    std::vector<std::string> m_Names;
};

// The window child: starts the real window of the program folder, adds
// `count` files of `inputs`, chooses the table and times the click on Run
// batch, writing the seconds to `timeFile`. Its exit status says whether
// every file was converted.
int RunWindowChild(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    const std::string programDir = argv[2];
    const std::string inputs = argv[3];
    const int count = std::stoi(argv[4]);
    const std::string timeFile = argv[5];
    std::vector<std::string> names;
    for (int index = 0; index < count; ++index)
        names.push_back(inputs + InputName(index));
    TPrintedErrorBox errorBox;
    TListedFiles dialog(names);
    TStartup startup;
    startup.exeName = programDir + "convertor";
    startup.errorBox = &errorBox;
    startup.openDialog = &dialog;
    TfrmMain window(startup);
    window.show();
    QApplication::processEvents();
    window.btnAdd->click();
    window.LBTables->setCurrentRow(0);
    window.LBTables->onClick();
    QApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    window.btnConvert->click();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::ofstream(timeFile) << seconds << "\n";
    const bool done = window.lblRes1->text() == QStringLiteral("Done");
    window.close();
    return done ? 0 : 3;
}

// Compares every output of `outputs` (named by `prefix` and the input's
// name) with tr's; the number that differ or are missing.
int CountWrong(const std::string& outputs, const std::string& prefix, const std::string& trOut,
               int count) {
    int wrong = 0;
    for (int index = 0; index < count; ++index) {
        const std::string name = InputName(index);
        const std::string path = outputs + prefix + name;
        if (!std::filesystem::exists(path) || FileContent(path) != FileContent(trOut + name))
            ++wrong;
    }
    return wrong;
}

double ReadSeconds(const std::string& path) {
    double seconds = 0;
    std::ifstream(path) >> seconds;
    return seconds;
}

int RunBench(const TSmallFilesOptions& options, const std::string& dir, const std::string& self) {
    const std::string inputs = dir + "in/";
    const std::string trOut = dir + "tr-out/";
    const std::string cliDir = dir + "cli/";
    const std::string windowDir = dir + "window/";
    const std::vector<int> permutation = BytePermutation();
    WriteInputs(inputs, options.files, options.bytes);
    MakeProgramFolder(cliDir, CONVERTOR_CLI, permutation);
    MakeProgramFolder(windowDir, "", permutation);
    const std::string cli = cliDir + "convertor-cli";
    const std::string expected = dir + "expected/";
    // A new folder name for each set of outputs moved aside.
    const std::string spent = dir + "spent/";
    std::filesystem::create_directories(spent);
    int spentCount = 0;
    const auto aside = [&] { return spent + std::to_string(spentCount++); };
    // The loop that writes tr's result of each file into `folder`.
    const auto trLoop = [&](const std::string& folder) {
        return "for f in f*.bin; do tr '" + TrSet(AllByteValues()) + "' '" + TrSet(permutation) +
               "' < \"$f\" > '" + folder + "'\"$f\"; done";
    };
    const auto runTrLoop = [&](const std::string& folder) {
        if (chdir(inputs.c_str()) != 0)
            _exit(126);
        ExecProgram({"sh", "-c", trLoop(folder)});
    };
    // tr's results once, against which every output is checked.
    std::filesystem::create_directories(expected);
    TimeChild([&] { runTrLoop(expected); });

    std::vector<TContender> contenders;
    contenders.push_back({"cp", dir + "cp-out/", nullptr, {}});
    contenders.push_back({"convertor-cli", inputs, nullptr, {}});
    contenders.push_back({"window", inputs, nullptr, {}});
    contenders.push_back({"tr per file", trOut, nullptr, {}});
    contenders[0].work = [&] { ExecProgram({"cp", "-R", inputs, contenders[0].output}); };
    contenders[1].work = [&] { RunCli(cli, inputs, options.files); };
    const std::string windowTime = dir + "window-seconds";
    contenders[2].work = [&] {
        ExecProgram(
            {self, kWindowChild, windowDir, inputs, std::to_string(options.files), windowTime});
    };
    contenders[3].work = [&] { runTrLoop(trOut); };

    int wrong = 0;
    // The first round warms the page cache and is not counted.
    for (int round = 0; round <= options.runs; ++round) {
        for (std::size_t turn = 0; turn < contenders.size(); ++turn) {
            const std::size_t which = (turn + static_cast<std::size_t>(round)) % contenders.size();
            TContender& contender = contenders[which];
            // New outputs each run: none of the last run's is there.
            MoveFolderAside(contenders[0].output, aside());
            MoveFolderAside(trOut, aside());
            std::filesystem::create_directories(trOut);
            MoveOutputsAside(inputs, aside() + "/");
            // Each starts with no dirty pages of the one before it to write back.
            sync();
            TTimedRun run = TimeChild(contender.work);
            if (which == 2)
                run.seconds = ReadSeconds(windowTime);
            if (which == 0)
                wrong += CountWrong(contender.output, "", inputs, options.files);
            else if (which == 3)
                wrong += CountWrong(trOut, "", expected, options.files);
            else
                wrong += CountWrong(inputs, "C1_", expected, options.files);
            if (round > 0)
                contender.runs.push_back(run);
        }
    }
    MoveOutputsAside(inputs, aside() + "/");

    std::printf("%d files of %lld bytes of random bytes, %d runs, medians "
                "(the window: its batch run alone):\n",
                options.files, static_cast<long long>(options.bytes), options.runs);
    std::vector<double> medians;
    for (TContender& contender : contenders) {
        std::vector<double> seconds;
        for (const TTimedRun& run : contender.runs)
            seconds.push_back(run.seconds);
        medians.push_back(Median(seconds));
    }
    for (std::size_t i = 0; i < contenders.size(); ++i)
        std::printf("  %-14s %8.3f s  %6.3f ms per file  %6.2fx cp\n", contenders[i].name.c_str(),
                    medians[i], medians[i] * 1000 / options.files, medians[i] / medians[0]);
    std::printf("  targets: convertor-cli at most 3x cp, the window at most 4x cp\n");
    std::printf("  every output equals tr's (cp: the input): %s\n", wrong == 0 ? "yes" : "NO");

    // The peak memory of convertor-cli and of the window by the number of
    // files (the window's seconds are those of its batch run alone).
    for (int count : options.rssCounts) {
        WriteInputs(inputs, count, options.bytes);
        const TTimedRun cliRun = TimeChild([&] { RunCli(cli, inputs, count); });
        MoveOutputsAside(inputs, aside() + "/");
        std::printf("  convertor-cli peak RSS on %7d files: %7ld KiB (%.3f s)\n", count,
                    cliRun.peakKiB, cliRun.seconds);
        const TTimedRun windowRun = TimeChild([&] {
            ExecProgram({self, kWindowChild, windowDir, inputs, std::to_string(count), windowTime});
        });
        MoveOutputsAside(inputs, aside() + "/");
        std::printf("  window        peak RSS on %7d files: %7ld KiB (%.3f s)\n", count,
                    windowRun.peakKiB, ReadSeconds(windowTime));
    }
    return wrong == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::string(argv[1]) == kWindowChild)
        return RunWindowChild(argc, argv);
    int result = 1;
    try {
        const TSmallFilesOptions options = ParseOptions(argc, argv);
        std::string pattern = options.dir + "/small-files-bench-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder in " + options.dir);
        try {
            result =
                RunBench(options, pattern + "/", std::filesystem::read_symlink("/proc/self/exe"));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
        }
        std::filesystem::remove_all(pattern);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return result;
}
