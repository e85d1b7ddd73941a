// The entry of convertor-cli, the command-line front end.
#include "cli/CliProgram.h"
#include "runtime/ExecutableName.h"
#include "runtime/StandardStreams.h"

#include <clocale>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    OpenClosedStandardStreams();
    // Dates in the session log follow the user's locale, as the window's do.
    std::setlocale(LC_TIME, "");
    return RunCli(ProcessStreams(), ExecutableFileName(argv[0]),
                  std::vector<std::string>(argv + 1, argv + argc));
}
