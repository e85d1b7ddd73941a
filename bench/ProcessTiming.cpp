// Timing whole processes for the benchmarks.
#include "ProcessTiming.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace {

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// A failure ends the process with 126, which TimeChild in the parent turns into an exception.
void Redirect(const std::string& path, int flags, int target) {
    const int fd = open(path.c_str(), flags, 0644);
    if (fd < 0 || dup2(fd, target) < 0)
        _exit(126);
    close(fd);
}

} // namespace

TTimedRun TimeChild(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        work();
        // Unlike exit, _exit does not flush the stdio buffers copied by fork, so the parent's
        // pending output is not printed twice.
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, so the peak memory of earlier runs does not mix
    // in.
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("a run failed");
    return {std::chrono::duration<double>(end - start).count(),
            Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_maxrss,
            Seconds(usage.ru_stime)};
}

void ExecProgram(std::vector<std::string> argv, const std::string& input,
                 const std::string& output) {
    if (!input.empty())
        Redirect(input, O_RDONLY, STDIN_FILENO);
    if (!output.empty())
        Redirect(output, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
    std::vector<char*> args;
    // The pointers lead into argv's own strings, which must stay unchanged until execvp has read
    // them.
    for (std::string& arg : argv)
        args.push_back(arg.data());
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when execvp fails.
    _exit(127);
}
