// The program's signals: stop signals as flags, a closed pipe as a failed write.
#include "runtime/Signals.h"

#include <csignal>

namespace {

// A signal handler can reach nothing but flags of this type that outlive
// it, so these two flags are the program's only global state. Constant
// initialisation makes them safe to reach from the handler on first use.
volatile std::sig_atomic_t& StopFlag() {
    static volatile std::sig_atomic_t stopFlag = 0;
    return stopFlag;
}

volatile std::sig_atomic_t& AbandonFlag() {
    static volatile std::sig_atomic_t abandonFlag = 0;
    return abandonFlag;
}

void SetHandler(void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

extern "C" void SetStopFlags(int signal) {
    if (StopFlag() == 0) {
        StopFlag() = signal;
        return;
    }
    AbandonFlag() = 1;
    // The user asked twice; should the program still not end, a third
    // signal ends it at once (sigaction may be called from a handler).
    SetHandler(SIG_DFL, 0);
}

} // namespace

void InstallStopSignals() {
    StopFlag() = 0;
    AbandonFlag() = 0;
    // SA_RESTART: no system call of the conversion fails as interrupted.
    SetHandler(SetStopFlags, static_cast<int>(SA_RESTART));
}

bool StopSignalled() {
    return StopFlag() != 0;
}

int StopSignalNumber() {
    return static_cast<int>(StopFlag());
}

bool AbandonSignalled() {
    return AbandonFlag() != 0;
}

void IgnoreBrokenPipe() {
    std::signal(SIGPIPE, SIG_IGN);
}
