// The program's signals: stop signals as a flag, a closed pipe as a failed write.
#include "runtime/Signals.h"

#include <csignal>

namespace {

// A signal handler can reach nothing but a flag of this type that outlives
// it, so this one flag is the program's only global state. Constant
// initialisation makes it safe to reach from the handler on first use.
volatile std::sig_atomic_t& StopFlag() {
    static volatile std::sig_atomic_t stopFlag = 0;
    return stopFlag;
}

extern "C" void SetStopFlag(int) {
    StopFlag() = 1;
}

} // namespace

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = SetStopFlag;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the first signal asks for a stop; a second one, the user
    // having changed their mind about waiting, ends the program at once.
    // SA_RESTART: no system call of the conversion fails as interrupted.
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool StopSignalled() {
    return StopFlag() != 0;
}

void IgnoreBrokenPipe() {
    std::signal(SIGPIPE, SIG_IGN);
}
