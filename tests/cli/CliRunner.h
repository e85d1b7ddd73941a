// Runs the built convertor-cli as a process: from a program folder of its
// own, with chosen standard streams, and collects its exit status and output.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

/// How one run ended and what it wrote.
struct TCliResult {
    /// The exit status, or 128 + the signal that ended the process.
    int status = -1;
    std::string out;
    std::string err;
};

/// Where the standard streams of a run go; empty names mean a fresh capture
/// file for standard output and error and /dev/null for standard input.
struct TStreams {
    std::string in;
    std::string out;
    std::string err;
    /// Standard error on a new terminal (a pseudo-terminal) whose output is
    /// collected into TCliResult::err.
    bool errOnTerminal = false;
    /// Standard output into a pipe that nobody reads: every write to it fails.
    bool outToClosedPipe = false;
    /// Standard output or standard error closed, as a shell's ">&-" and "2>&-" leave them.
    bool closeOut = false;
    bool closeErr = false;
    /// The largest file the program may write (RLIMIT_FSIZE); writes past it
    /// fail with "File too large". 0 leaves the limit as it is.
    long fileSizeLimit = 0;
    /// Runs the program as the user nobody when the tests run as root, so
    /// that permission bits bind (see GiveToNobody).
    bool asNobody = false;
    /// Entries "NAME=value" set in the program's environment, each in place
    /// of the test's own value of that name; the rest is the test's.
    std::vector<std::string> environment;
};

/// A running convertor-cli.
class TCliProcess {
public:
    /// Starts `program` with `args` in the current folder `workDir`.
    TCliProcess(const std::string& program, const std::vector<std::string>& args,
                const std::string& workDir, const TStreams& streams = {});
    ~TCliProcess();
    TCliProcess(const TCliProcess&) = delete;
    TCliProcess& operator=(const TCliProcess&) = delete;

    pid_t Pid() const { return m_Pid; }
    /// What the program has written so far on standard error, when it goes
    /// to a capture file.
    std::string ErrSoFar() const;
    /// Waits for the end of the process and collects what it wrote.
    TCliResult Wait();

private:
    /// True for a file of the capture folder, not a stream the test chose
    /// (which may be a device such as /dev/full, which reads without end).
    bool IsCapture(const std::string& path) const;

    std::string m_CaptureDir;
    std::string m_OutPath;
    std::string m_ErrPath;
    int m_Terminal = -1;
    pid_t m_Pid = -1;
};

/// The path of convertor-cli as it was built.
std::string BuiltProgram();
