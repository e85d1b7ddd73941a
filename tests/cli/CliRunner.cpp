// Runs the built convertor-cli as a process.
#include "CliRunner.h"

#include "Files.h"
#include "Unprivileged.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace {

[[noreturn]] void ChildFails() {
    _exit(127);
}

// Opens `path` onto the descriptor `target` in the child.
void Redirect(const std::string& path, int flags, int target) {
    const int fd = open(path.c_str(), flags, 0644);
    if (fd < 0 || dup2(fd, target) < 0)
        ChildFails();
    close(fd);
}

// A new pseudo-terminal: the controller end, and the name of the device end.
int OpenTerminal(std::string& deviceName) {
    const int controller = posix_openpt(O_RDWR | O_NOCTTY);
    if (controller < 0 || grantpt(controller) != 0 || unlockpt(controller) != 0)
        throw std::runtime_error("no pseudo-terminal");
    deviceName = ptsname(controller);
    return controller;
}

// Reads what the terminal shows until its device end is closed.
std::string DrainTerminal(int controller) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t length = read(controller, buffer, sizeof buffer);
        if (length <= 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(length));
    }
}

// The test's environment with `entries` set in it: what the program is
// started with. Made before the fork: the child of a program with threads
// must not allocate.
std::vector<std::string> Environment(const std::vector<std::string>& entries) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view current(*entry);
        const std::size_t equals = current.find('=');
        const std::string_view name = current.substr(0, equals + 1);
        const bool replaced =
            equals != std::string_view::npos &&
            std::any_of(entries.begin(), entries.end(),
                        [&](const std::string& set) { return set.starts_with(name); });
        if (!replaced)
            environment.emplace_back(current);
    }
    environment.insert(environment.end(), entries.begin(), entries.end());
    return environment;
}

// The pointers that execve takes: to each of `strings`, then a null one.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

std::string BuiltProgram() {
    return CONVERTOR_CLI;
}

TCliProcess::TCliProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workDir, const TStreams& streams) {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/cli-capture-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a capture folder");
    m_CaptureDir = pattern;
    m_OutPath = streams.out.empty() ? m_CaptureDir + "/out" : streams.out;
    m_ErrPath = streams.err.empty() ? m_CaptureDir + "/err" : streams.err;
    std::string terminalName;
    if (streams.errOnTerminal)
        m_Terminal = OpenTerminal(terminalName);
    int closedPipe[2] = {-1, -1};
    if (streams.outToClosedPipe) {
        if (pipe(closedPipe) != 0)
            throw std::runtime_error("no pipe");
        close(closedPipe[0]);
    }

    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    const std::vector<char*> pointers = Pointers(argv);
    std::vector<std::string> environment = Environment(streams.environment);
    const std::vector<char*> environmentPointers = Pointers(environment);

    m_Pid = fork();
    if (m_Pid < 0)
        throw std::runtime_error("fork failed");
    if (m_Pid == 0) {
        if (chdir(workDir.c_str()) != 0)
            ChildFails();
        Redirect(streams.in.empty() ? "/dev/null" : streams.in, O_RDONLY, STDIN_FILENO);
        if (streams.outToClosedPipe) {
            if (dup2(closedPipe[1], STDOUT_FILENO) < 0)
                ChildFails();
        } else if (streams.closeOut) {
            close(STDOUT_FILENO);
        } else {
            Redirect(m_OutPath, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
        }
        if (streams.errOnTerminal) {
            setsid();
            Redirect(terminalName, O_RDWR, STDERR_FILENO);
        } else if (streams.closeErr) {
            close(STDERR_FILENO);
        } else {
            Redirect(m_ErrPath, O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
        }
        if (streams.fileSizeLimit > 0) {
            // The limit's signal is ignored, so that a write past it fails
            // instead of ending the program.
            const rlimit limit{static_cast<rlim_t>(streams.fileSizeLimit),
                               static_cast<rlim_t>(streams.fileSizeLimit)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ChildFails();
            signal(SIGXFSZ, SIG_IGN);
        }
        if (streams.asNobody && !BecomeNobody())
            ChildFails();
        execve(pointers[0], pointers.data(), environmentPointers.data());
        ChildFails();
    }
    if (streams.outToClosedPipe)
        close(closedPipe[1]);
}

TCliProcess::~TCliProcess() {
    if (m_Pid > 0) {
        kill(m_Pid, SIGKILL);
        waitpid(m_Pid, nullptr, 0);
    }
    if (m_Terminal >= 0)
        close(m_Terminal);
    std::error_code ignored;
    std::filesystem::remove_all(m_CaptureDir, ignored);
}

std::string TCliProcess::ErrSoFar() const {
    return IsCapture(m_ErrPath) && Exists(m_ErrPath) ? ReadBytes(m_ErrPath) : std::string();
}

bool TCliProcess::IsCapture(const std::string& path) const {
    return path.rfind(m_CaptureDir, 0) == 0;
}

TCliResult TCliProcess::Wait() {
    TCliResult result;
    // The terminal is read while the program runs: it would block on a full
    // terminal otherwise. Its end shows as a read error once the program has
    // closed the device end.
    if (m_Terminal >= 0)
        result.err = DrainTerminal(m_Terminal);
    int status = 0;
    waitpid(m_Pid, &status, 0);
    m_Pid = -1;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Only the capture files are read back: a stream the test chose may be
    // a device such as /dev/full, which reads without end.
    if (IsCapture(m_OutPath) && Exists(m_OutPath))
        result.out = ReadBytes(m_OutPath);
    if (m_Terminal < 0)
        result.err = ErrSoFar();
    return result;
}
