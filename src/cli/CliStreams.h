// The standard streams and terminal facts that convertor-cli works with: the
// process's own, or those that a test gives it, so that the command line can
// run inside a test program (and under an emulator that cannot start it).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

struct TCliStreams {
    /// Standard input, read by the filter and by "--files-from -".
    int in = 0;
    /// Standard output: result lines, listings and made tables; the filter
    /// writes to its descriptor.
    std::FILE* out = nullptr;
    /// Standard error: messages; the progress line is written to its
    /// descriptor.
    std::FILE* err = nullptr;
    /// Whether standard error is a terminal, and its width in columns (0
    /// when the terminal does not say).
    bool errIsTerminal = false;
    std::size_t errWidth = 0;
};

/// The process's own standard streams and what its terminal says.
TCliStreams ProcessStreams();

/// Prints "convertor-cli: `text`" on the error stream of `streams`; returns
/// `status`.
int Report(const TCliStreams& streams, int status, const std::string& text);
