/*
 * Gathers the process's standard streams and terminal facts into one record, and prints prefixed
 * messages whose status comes straight back, so a caller can report and return together.
 */
#include "cli/CliStreams.h"

#include "runtime/Terminal.h"

TCliStreams ProcessStreams() {
    TCliStreams streams;
    streams.in = kStandardInputFd;
    streams.out = stdout;
    streams.err = stderr;
    streams.errIsTerminal = IsTerminal(kStandardErrorFd);
    streams.errWidth = TerminalWidth(kStandardErrorFd);
    return streams;
}

int Report(const TCliStreams& streams, int status, const std::string& text) {
    std::fprintf(streams.err, "convertor-cli: %s\n", text.c_str());
    return status;
}
