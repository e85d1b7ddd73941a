// Times ConvertFile through the window's host (which shows progress and lets
// Qt handle events when due) against a host that does nothing, on one file
// of random bytes, interleaved run by run, and reports the window's share.
//
//   QT_QPA_PLATFORM=offscreen window_host_bench [--size MiB] [--runs N] [--dir FOLDER]
#include "BenchSupport.h"
#include "engine/ConvertFile.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QLabel>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// Reports an error on the terminal instead of a box that would wait.
class TPrintedErrorBox : public IErrorBox {
public:
    void Show(const std::string& message) override {
        std::fprintf(stderr, "error: %s\n", message.c_str());
    }
};

double TimeConversion(const std::string& table, const std::string& input, const std::string& output,
                      IConvertHost& host) {
    std::filesystem::remove(output);
    auto start = std::chrono::steady_clock::now();
    TConvertResult result = ConvertFile(table, input, output, host);
    auto end = std::chrono::steady_clock::now();
    if (result != crDone) {
        std::fprintf(stderr, "the conversion failed with code %d\n", static_cast<int>(result));
        std::exit(1);
    }
    return std::chrono::duration<double>(end - start).count();
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TBenchOptions options = ParseBenchOptions(argc, argv, {256, 5, "/tmp"});
    std::string pattern = options.dir + "/window-host-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string dir = pattern + "/";
    const std::string input = dir + "input.bin";
    const std::string table = dir + "permutation.tbl";
    const std::string output = dir + "output.bin";
    WriteRandomFile(input, options.sizeMiB << 20);
    WritePermutationTable(table, BytePermutation());

    TPrintedErrorBox errorBox;
    TStartup startup;
    startup.exeName = dir + "convertor";
    startup.errorBox = &errorBox;
    TfrmMain window(startup);
    window.show();
    window.FileStarted(TRunFile{0, input, static_cast<std::int64_t>(options.sizeMiB << 20)});
    QApplication::processEvents();
    TNullHost nullHost;

    // The first round warms the page cache and is not counted.
    std::vector<double> nullSeconds;
    std::vector<double> windowSeconds;
    for (int round = 0; round <= options.runs; ++round) {
        double withNull = TimeConversion(table, input, output, nullHost);
        double withWindow = TimeConversion(table, input, output, window);
        if (round > 0) {
            nullSeconds.push_back(withNull);
            windowSeconds.push_back(withWindow);
        }
    }

    double nullMedian = Median(nullSeconds);
    double windowMedian = Median(windowSeconds);
    std::printf("%lld MiB through a 256-value permutation, %d runs, medians:\n",
                static_cast<long long>(options.sizeMiB), options.runs);
    std::printf("  host doing nothing   %8.3f s\n", nullMedian);
    std::printf("  the window's host    %8.3f s   (last progress shown: %s)\n", windowMedian,
                window.lblRes2->text().toStdString().c_str());
    std::printf("  the window's share of the conversion time: %+.1f%% (target at most 3%%)\n",
                (windowMedian - nullMedian) / nullMedian * 100);

    window.hide();
    std::filesystem::remove_all(dir);
    return 0;
}
