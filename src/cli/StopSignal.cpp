// Ctrl-C (SIGINT) and SIGTERM as the window's Stop.
#include "cli/StopSignal.h"

#include <csignal>

namespace {

// A signal handler can reach nothing but a flag of this type that outlives
// it, so this one flag is the program's only global state.
volatile std::sig_atomic_t g_StopSignalled = 0;

extern "C" void OnStopSignal(int) {
    g_StopSignalled = 1;
}

} // namespace

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the first signal asks for a stop; a second one, the user
    // having changed their mind about waiting, ends the program at once.
    // SA_RESTART: no system call of the conversion fails as interrupted.
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool StopSignalled() {
    return g_StopSignalled != 0;
}
