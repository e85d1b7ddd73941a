// Times what convertor-cli -r does before its first conversion: the walk of
// a folder tree, the skip of earlier outputs, the sort, and the full names of
// the batch's list (target: 100,000 files in under 0.5 s), beside the peer
// `find FOLDER -type f`, which only walks and prints. Each run is a child
// process, interleaved with the peer's, on a tree made once in --dir.
//
//   folder_walk_bench [--files N] [--runs N] [--dir FOLDER]
#include "BenchSupport.h"
#include "FileTree.h"
#include "ProcessTiming.h"

#include "cli/CliOptions.h"
#include "cli/FileOperands.h"
#include "cli/InputFiles.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv) {
    int files = 100'000;
    TBenchOptions options{0, 5, "/tmp"};
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--files") == 0)
            files = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--runs") == 0)
            options.runs = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--dir") == 0)
            options.dir = argv[i + 1];
    }
    const std::string root = options.dir + "/folder-walk-bench-" + std::to_string(getpid());
    std::printf("making a tree of %d files in %s\n", files, root.c_str());
    MakeFileTree(root, files);

    // Checked once, outside the timing: the walk takes every file but the
    // earlier outputs.
    TCliOptions cli;
    cli.recursive = true;
    cli.files = {root};
    const std::size_t found = InputFiles(CollectFileOperands(cli, 0).names).size();
    if (found != static_cast<std::size_t>(files)) {
        std::fprintf(stderr, "the walk found %zu files, not %d\n", found, files);
        RemoveFileTree(root);
        return 1;
    }

    std::vector<TContender> contenders{
        {"convertor-cli -r, before converting",
         "",
         [&] {
             if (InputFiles(CollectFileOperands(cli, 0).names).size() != found)
                 std::_Exit(1);
         },
         {}},
        {"peer: find -type f > /dev/null",
         "",
         [&] {
             ExecProgram({"find", root, "-type", "f"}, "", "/dev/null");
         },
         {}},
    };
    for (int run = 0; run < options.runs; ++run)
        for (TContender& contender : contenders)
            contender.runs.push_back(TimeChild(contender.work));

    std::printf("walking %d files (median of %d runs, seconds; target under 0.5):\n", files,
                options.runs);
    std::vector<double> medians;
    for (const TContender& contender : contenders) {
        std::vector<double> seconds;
        for (const TTimedRun& run : contender.runs)
            seconds.push_back(run.seconds);
        medians.push_back(Median(seconds));
        std::printf("  %-40s %8.3f\n", contender.name.c_str(), medians.back());
    }
    std::printf("  the walk costs %.2fx find\n", medians[0] / medians[1]);
    RemoveFileTree(root);
    return 0;
}
