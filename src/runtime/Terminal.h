// The terminal facts the command line needs (is a stream a terminal, how wide
// is it), the standard streams' descriptors and a plain write to one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The descriptors of standard input, output and error.
inline constexpr int kStandardInputFd = 0;
inline constexpr int kStandardOutputFd = 1;
inline constexpr int kStandardErrorFd = 2;

/// True when `fd` is a terminal.
bool IsTerminal(int fd);

/// The width in columns of the terminal on `fd`; 0 when it does not say.
std::size_t TerminalWidth(int fd);

/// Writes all of `text` to `fd`; false when the descriptor takes no more.
/// Async-signal-safe: it allocates nothing and takes no lock.
bool WriteAll(int fd, std::string_view text);

/// The charset of the user's locale for text (LC_ALL, LC_CTYPE, LANG), as
/// iconv knows it: what a terminal shows; "ANSI_X3.4-1968" (ASCII) for the C
/// locale or one the system lacks.
std::string LocaleCharset();
