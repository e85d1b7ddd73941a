// Times convertor-cli, converting a file and as a filter, beside GNU tr and
// iconv doing the same conversion (EBCDIC 037 to Latin-1) and beside
// ConvertFile called on its own (in a forked child, and in a program started
// as the others are), on one file of random bytes in a warm page
// cache, after a sync. Every contender is a whole process that writes a new file; they
// run interleaved, round by round, and the medians are compared.
//
//   cli_bench [--size MiB] [--runs N] [--dir FOLDER]
#include "BenchSupport.h"
#include "ProcessTiming.h"
#include "engine/ConversionTable.h"
#include "engine/ConvertFile.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A program folder for convertor-cli: its own copy, and the table in its
// tables folder; the settings file and the logs it makes itself.
std::string MakeProgramFolder(const std::string& dir, const std::string& table) {
    const std::string folder = dir + "program/";
    std::filesystem::create_directories(folder + "Tables");
    std::filesystem::copy_file(CONVERTOR_CLI, folder + "convertor-cli");
    std::filesystem::copy_file(table, folder + "Tables/" +
                                          std::filesystem::path(table).filename().string());
    return folder + "convertor-cli";
}

// The hidden first argument that makes this program convert one file with
// ConvertFile and nothing else: "ConvertFile alone" as a process of its own.
constexpr char kConvertOnly[] = "--convert-only";

int RunBench(const TBenchOptions& options, const std::string& dir, const std::string& selfName) {
    const std::string input = dir + "input.bin";
    const std::string table = CONVERTOR_SOURCE_DIR "/tables/ebcdic037-to-latin1.tbl";
    const std::int64_t size = options.sizeMiB << 20;
    WriteRandomFile(input, size);
    const std::string program = MakeProgramFolder(dir, table);

    TTranslationMap map;
    if (!LoadConversionTable(table, map))
        throw std::runtime_error("cannot load " + table);
    const std::string fromSet = TrSet(AllByteValues());
    const std::string toSet = TrSet(std::vector<int>(map.begin(), map.end()));

    std::vector<TContender> contenders;
    contenders.push_back({"ConvertFile", dir + "out-convert.bin", nullptr, {}});
    contenders.push_back({"ConvertFile exec", dir + "out-convert-exec.bin", nullptr, {}});
    contenders.push_back({"cli file", dir + "C1_input.bin", nullptr, {}});
    contenders.push_back({"cli filter", dir + "out-filter.bin", nullptr, {}});
    contenders.push_back({"tr", dir + "out-tr.bin", nullptr, {}});
    contenders.push_back({"iconv", dir + "out-iconv.bin", nullptr, {}});
    contenders[0].work = [&] {
        TNullHost host;
        _exit(ConvertFile(table, input, contenders[0].output, host) == crDone ? 0 : 3);
    };
    // ConvertFile alone in a program of its own, started as the others are.
    contenders[1].work = [&] {
        ExecProgram({selfName, kConvertOnly, table, input, contenders[1].output});
    };
    contenders[2].work = [&] {
        ExecProgram({program, "-q", "-t", "ebcdic037-to-latin1", input}, "", "/dev/null");
    };
    contenders[3].work = [&] {
        ExecProgram({program, "-t", "ebcdic037-to-latin1", "-"}, input, contenders[3].output);
    };
    contenders[4].work = [&] { ExecProgram({"tr", fromSet, toSet}, input, contenders[4].output); };
    contenders[5].work = [&] {
        ExecProgram({"iconv", "-f", "IBM037", "-t", "ISO-8859-1", input}, "", contenders[5].output);
    };

    // The first round warms the page cache and is not counted.
    for (int round = 0; round <= options.runs; ++round) {
        // Each round starts with another contender, so that none always
        // follows the same one.
        for (std::size_t turn = 0; turn < contenders.size(); ++turn) {
            TContender& contender =
                contenders[(turn + static_cast<std::size_t>(round)) % contenders.size()];
            std::filesystem::remove(contender.output);
            // Each starts with no dirty pages of the one before it to write
            // back: otherwise whoever follows a fast writer pays for it.
            sync();
            TTimedRun run = TimeChild(contender.work);
            if (round > 0)
                contender.runs.push_back(run);
        }
    }

    std::printf("%lld MiB of random bytes, EBCDIC 037 to Latin-1, %d runs, medians:\n",
                static_cast<long long>(options.sizeMiB), options.runs);
    // On a busy machine single runs stretch far: the fastest run of each is
    // compared too, as the cost left when nothing else got in the way.
    std::vector<double> medians;
    std::vector<double> minimums;
    for (TContender& contender : contenders) {
        std::vector<double> seconds;
        std::vector<double> cpuSeconds;
        long peak = 0;
        for (const TTimedRun& run : contender.runs) {
            seconds.push_back(run.seconds);
            cpuSeconds.push_back(run.cpuSeconds);
            peak = std::max(peak, run.peakKiB);
        }
        const double median = Median(seconds);
        const double fastest = *std::min_element(seconds.begin(), seconds.end());
        medians.push_back(median);
        minimums.push_back(fastest);
        std::printf("  %-16s %8.3f s %9.1f MB/s  fastest %7.3f s  processor %6.3f s  peak RSS "
                    "%7ld KiB\n",
                    contender.name.c_str(), median, static_cast<double>(size) / median / 1e6,
                    fastest, Median(cpuSeconds), peak);
    }
    const auto ratio = [&](const char* text, std::size_t a, std::size_t b, const char* target) {
        std::printf("  %-40s %5.2fx median, %5.2fx fastest%s\n", text, medians[a] / medians[b],
                    minimums[a] / minimums[b], target);
    };
    ratio("cli file throughput / tr throughput:", 4, 2, " (target at least 2x)");
    ratio("cli filter throughput / tr throughput:", 4, 3, " (target at least 2x)");
    ratio("cli file throughput / iconv throughput:", 5, 2, "");
    ratio("cli file time / ConvertFile exec time:", 2, 1, " (target at most 1.10x)");
    ratio("cli file time / ConvertFile forked time:", 2, 0, "");
    const std::string expected = FileContent(contenders[4].output);
    bool same = true;
    for (const TContender& contender : contenders) {
        const bool equal = FileContent(contender.output) == expected;
        same = same && equal;
        if (!equal)
            std::printf("  %s wrote other bytes than tr\n", contender.name.c_str());
    }
    std::printf("  every output equals tr's:               %s\n", same ? "yes" : "NO");
    return same ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == kConvertOnly) {
        TNullHost host;
        return ConvertFile(argv[2], argv[3], argv[4], host) == crDone ? 0 : 3;
    }
    TBenchOptions defaults;
    defaults.sizeMiB = 1024;
    defaults.runs = 5;
    const TBenchOptions options = ParseBenchOptions(argc, argv, defaults);
    std::string pattern = options.dir + "/cli-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    int result = 1;
    try {
        result = RunBench(options, pattern + "/", std::filesystem::read_symlink("/proc/self/exe"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    std::filesystem::remove_all(pattern);
    return result;
}
