// Timing whole processes for the benchmarks: a child that runs a piece of
// code or another program, timed from its fork to its end.
#pragma once

#include <functional>
#include <string>
#include <vector>

/// One timed run: wall seconds, the processor time (user and system), the
/// peak resident memory in KiB of the child, and of its processor time the
/// kernel's share (system), which tells the program's own work from the
/// kernel's on its behalf (page allocation, writeback).
struct TTimedRun {
    double seconds;
    double cpuSeconds;
    long peakKiB;
    double systemSeconds = 0;
};

/// One program or piece of code timed run by run beside others.
struct TContender {
    std::string name;
    std::string output;
    std::function<void()> work; // runs in a child process, which then ends
    std::vector<TTimedRun> runs;
};

/// Runs `work` in a child process and times it from the fork to the child's
/// end; raises when the child does not end with status 0.
TTimedRun TimeChild(const std::function<void()>& work);

/// Replaces this child by the program `argv[0]` (searched in PATH), reading
/// `input` and writing `output` as its standard streams when they are given.
[[noreturn]] void ExecProgram(std::vector<std::string> argv, const std::string& input = "",
                              const std::string& output = "");
