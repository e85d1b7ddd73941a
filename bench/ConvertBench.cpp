// Times ConvertFile against a plain dd copy, cat (an in-kernel copy, the
// floor that no converter in user space reaches) and GNU tr doing the same
// mapping, on one file of random bytes in a warm page cache, with the output
// overwritten and with an empty output reserved as a batch run reserves it,
// interleaved run by run; reports medians, processor time, throughput,
// ratios and peak memory.
//
//   convert_bench [--size MiB] [--runs N] [--dir FOLDER]
#include "BenchSupport.h"
#include "ProcessTiming.h"
#include "engine/ConvertFile.h"
#include "engine/Converter.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// How each run finds its output.
//
// Overwritten: the file left by the run before. dd, cat and tr empty it on
// opening, so its pages in the cache are free for theirs at once. The
// converter keeps it whole until the new output is complete (a failure
// never leaves half a file), so the new output takes fresh pages while the
// old one's are freed only at the end; on a VM that hands free memory back
// to its host, each fresh page costs the kernel a fault, and the kernel's
// share of the processor time printed beside it is nearly all of it (the
// converter's threads sleep while they wait, also with writeback throttled
// by a small vm.dirty_bytes). Not a batch run's case: a run never writes
// over an earlier output.
//
// Reserved: an empty file made just before, as a batch run reserves each
// output's name before converting; the converter is told so and puts its
// output in the reservation's place, the others write into it.
enum class TOutputMode { Overwritten, Reserved };

struct TMode {
    const char* name;
    TOutputMode output;
};

const TMode kModes[] = {{"output overwritten", TOutputMode::Overwritten},
                        {"empty output reserved, as a batch run has", TOutputMode::Reserved}};

// Converts as a batch run does: `reserved` says whether `output` is an empty
// reservation to replace.
TConvertResult Convert(const std::string& table, const std::string& input,
                       const std::string& output, bool reserved, IConvertHost& host) {
    TConverter converter;
    return converter.Convert(table, input, TOutputTarget{output, reserved}, host).code;
}

// A host that shows nothing, one whose stretch op is the default one-by-one
// form is kept to see what that form costs.
class TOneByOneNullHost : public IConvertHost {
public:
    void ShowProgress(std::int64_t, std::int64_t) override {}
    void ProcessPendingEvents() override {}
};

void PrintMedians(std::vector<TContender>& contenders, std::size_t mode, std::int64_t size) {
    std::printf("%s:\n", kModes[mode].name);
    std::vector<double> medians;
    for (auto& contender : contenders) {
        std::vector<double> seconds;
        std::vector<double> cpuSeconds;
        std::vector<double> systemSeconds;
        long peak = 0;
        for (std::size_t i = mode; i < contender.runs.size(); i += std::size(kModes)) {
            seconds.push_back(contender.runs[i].seconds);
            cpuSeconds.push_back(contender.runs[i].cpuSeconds);
            systemSeconds.push_back(contender.runs[i].systemSeconds);
            peak = std::max(peak, contender.runs[i].peakKiB);
        }
        double median = Median(seconds);
        medians.push_back(median);
        std::printf("  %-22s %7.3f s %8.1f MB/s   processor %6.3f s (kernel %6.3f s)   peak RSS "
                    "%6ld KiB\n",
                    contender.name.c_str(), median, static_cast<double>(size) / median / 1e6,
                    Median(cpuSeconds), Median(systemSeconds), peak);
    }
    // The order of the contenders: ConvertFile, one by one, dd, cat, tr.
    std::printf("  ConvertFile time / dd time:     %.2fx (target at most 1.0x)\n",
                medians[0] / medians[2]);
    std::printf("  ConvertFile time / cat time:    %.2fx\n", medians[0] / medians[3]);
    std::printf("  one-by-one calls / dd time:     %.2fx\n", medians[1] / medians[2]);
    std::printf("  ConvertFile throughput / tr's:  %.2fx\n", medians[4] / medians[0]);
}

// Makes the files in `dir`, times the contenders and prints what they did;
// 0 when the conversion wrote what tr wrote.
int RunBench(const TBenchOptions& options, const std::string& dir) {
    const std::string input = dir + "input.bin";
    const std::string table = dir + "permutation.tbl";
    const std::int64_t size = options.sizeMiB << 20;

    WriteRandomFile(input, size);
    std::vector<int> permutation = BytePermutation();
    WritePermutationTable(table, permutation);
    const std::string fromSet = TrSet(AllByteValues());
    const std::string toSet = TrSet(permutation);

    std::vector<TContender> contenders;
    contenders.push_back({"ConvertFile", dir + "out-convert.bin", nullptr, {}});
    contenders.push_back({"ConvertFile, one by one", dir + "out-onebyone.bin", nullptr, {}});
    contenders.push_back({"dd bs=1M", dir + "out-dd.bin", nullptr, {}});
    contenders.push_back({"cat", dir + "out-cat.bin", nullptr, {}});
    contenders.push_back({"tr", dir + "out-tr.bin", nullptr, {}});
    // Set before each run: whether the output is a reservation.
    bool reserved = false;
    contenders[0].work = [&] {
        TNullHost host;
        _exit(Convert(table, input, contenders[0].output, reserved, host) == crDone ? 0 : 3);
    };
    contenders[1].work = [&] {
        TOneByOneNullHost host;
        _exit(Convert(table, input, contenders[1].output, reserved, host) == crDone ? 0 : 3);
    };
    contenders[2].work = [&] {
        ExecProgram({"dd", "if=" + input, "of=" + contenders[2].output, "bs=1M", "status=none"});
    };
    contenders[3].work = [&] { ExecProgram({"cat"}, input, contenders[3].output); };
    contenders[4].work = [&] { ExecProgram({"tr", fromSet, toSet}, input, contenders[4].output); };

    // The peak memory of a conversion of a small file, to compare.
    const std::string smallInput = dir + "small.bin";
    WriteRandomFile(smallInput, 1 << 20);
    TTimedRun small = TimeChild([&] {
        TNullHost host;
        _exit(ConvertFile(table, smallInput, dir + "out-small.bin", host) == crDone ? 0 : 3);
    });

    // The first round warms the page cache and is not counted. Within a
    // round the modes and the contenders take turns, so that a busy moment
    // of the machine falls on all of them alike.
    for (int round = 0; round <= options.runs; ++round) {
        for (const TMode& mode : kModes) {
            reserved = mode.output == TOutputMode::Reserved;
            for (auto& contender : contenders) {
                if (reserved) {
                    std::filesystem::remove(contender.output);
                    std::ofstream(contender.output).close();
                }
                TTimedRun run = TimeChild(contender.work);
                if (round > 0)
                    contender.runs.push_back(run);
            }
        }
    }
    bool same = FileContent(contenders[0].output) == FileContent(contenders[4].output) &&
                FileContent(contenders[1].output) == FileContent(contenders[4].output);

    std::printf("%lld MiB of random bytes through a 256-value permutation, %d runs, medians, ",
                static_cast<long long>(options.sizeMiB), options.runs);
    std::printf("with the output\n");
    for (std::size_t mode = 0; mode < std::size(kModes); ++mode)
        PrintMedians(contenders, mode, size);
    std::printf("ConvertFile peak RSS on a 1 MiB file: %ld KiB\n", small.peakKiB);
    std::printf("ConvertFile output equals tr output: %s\n", same ? "yes" : "NO");
    return same ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    TBenchOptions options = ParseBenchOptions(argc, argv);
    std::string pattern = options.dir + "/convert-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    int result = 1;
    try {
        result = RunBench(options, pattern + "/");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    std::filesystem::remove_all(pattern);
    return result;
}
