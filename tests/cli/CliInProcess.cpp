#include "CliInProcess.h"

#include "cli/CliProgram.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <stdexcept>

namespace {

// Makes `folder` the current folder for the life of the object.
class TWorkingFolder {
public:
    explicit TWorkingFolder(const std::string& folder) {
        char saved[PATH_MAX];
        if (getcwd(saved, sizeof saved) == nullptr || chdir(folder.c_str()) != 0)
            throw std::runtime_error("cannot change to the folder " + folder);
        m_Saved = saved;
    }
    TWorkingFolder(const TWorkingFolder&) = delete;
    TWorkingFolder& operator=(const TWorkingFolder&) = delete;
    ~TWorkingFolder() { static_cast<void>(chdir(m_Saved.c_str())); }

private:
    std::string m_Saved;
};

// A stream file the run writes to: the file `name`, or a fresh capture file
// that is read back.
class TCapture {
public:
    explicit TCapture(const std::string& name)
        : m_File(name.empty() ? std::tmpfile() : std::fopen(name.c_str(), "w")),
          m_Captured(name.empty()) {
        if (m_File == nullptr)
            throw std::runtime_error("cannot open the stream file " + name);
    }
    TCapture(const TCapture&) = delete;
    TCapture& operator=(const TCapture&) = delete;
    ~TCapture() { std::fclose(m_File); }

    std::FILE* File() const { return m_File; }

    /// What the run wrote, when it was captured.
    std::string Text() const {
        std::string text;
        if (!m_Captured)
            return text;
        std::fflush(m_File);
        std::rewind(m_File);
        char buffer[4096];
        for (std::size_t length; (length = std::fread(buffer, 1, sizeof buffer, m_File)) > 0;)
            text.append(buffer, length);
        return text;
    }

private:
    std::FILE* m_File;
    bool m_Captured;
};

} // namespace

bool RunsInProcess(const TStreams& streams) {
    return !streams.outToClosedPipe && !streams.closeOut && !streams.closeErr &&
           streams.fileSizeLimit == 0 && !streams.asNobody && streams.environment.empty();
}

TCliResult RunInProcess(const std::string& exeName, const std::vector<std::string>& args,
                        const std::string& workDir, const TStreams& streams) {
    TWorkingFolder working(workDir);
    const std::string inName = streams.in.empty() ? "/dev/null" : streams.in;
    const int in = open(inName.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        throw std::runtime_error("cannot open the standard input " + inName);
    TCapture out(streams.out);
    TCapture err(streams.err);
    // Standard error is unbuffered, as the process's is: the progress line
    // goes to its descriptor between the messages.
    std::setvbuf(err.File(), nullptr, _IONBF, 0);

    TCliStreams cli;
    cli.in = in;
    cli.out = out.File();
    cli.err = err.File();
    cli.errIsTerminal = streams.errOnTerminal;
    TCliResult result;
    result.status = RunCli(cli, exeName, args);
    std::fflush(out.File());
    close(in);
    result.out = out.Text();
    result.err = err.Text();
    return result;
}
