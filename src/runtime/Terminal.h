// The terminal facts the command line needs (is a stream a terminal, how wide
// is it) and a plain write to a descriptor such as standard error's.
#pragma once

#include <cstddef>
#include <string_view>

/// The descriptor of standard error.
inline constexpr int kStandardErrorFd = 2;

/// True when `fd` is a terminal.
bool IsTerminal(int fd);

/// The width in columns of the terminal on `fd`; 0 when it does not say.
std::size_t TerminalWidth(int fd);

/// Writes all of `text` to `fd`; false when the descriptor takes no more.
/// Async-signal-safe: it allocates nothing and takes no lock.
bool WriteAll(int fd, std::string_view text);
