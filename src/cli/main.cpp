// The entry of convertor-cli, the command-line front end.
#include "cli/CliProgram.h"
#include "runtime/StandardStreams.h"

#include <unistd.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

// The executable's full file name, as the kernel reports it for this process;
// the settings file lies beside it.
std::string ExecutableFileName(const char* argv0) {
    std::vector<char> buffer(4096);
    while (true) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return argv0;
        if (static_cast<std::size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    OpenClosedStandardStreams();
    // Dates in the session log follow the user's locale, as the window's do.
    std::setlocale(LC_TIME, "");
    return RunCli(ExecutableFileName(argv[0]), std::vector<std::string>(argv + 1, argv + argc));
}
