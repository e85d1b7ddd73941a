// The progress line on a terminal: the file's name, the bytes done and the
// total, the rate and the time left, redrawn in place when its host's pacer
// says so and cleared before the file's result is printed.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

/// The text of the progress line: `name`, `done` of `total` bytes after
/// `seconds`, the rate and the time left, cut to fewer than `width` display
/// columns (no limit when 0). `name` is UTF-8 as TerminalText gives it.
std::string ProgressLineText(const std::string& name, std::int64_t done, std::int64_t total,
                             double seconds, std::size_t width);

/// "512 B", "1.5 KiB", "12.0 MiB", "1.0 GiB".
std::string ByteSizeText(double bytes);

class TProgressLine {
public:
    /// A line drawn on the descriptor `fd`, which is a terminal of `width`
    /// columns; a line that is not `enabled` draws nothing.
    TProgressLine(bool enabled, int fd, std::size_t width);

    /// A new file `name` begins.
    void Start(const std::string& name);
    /// `done` of `total` bytes are converted: redraws the line.
    void Update(std::int64_t done, std::int64_t total);
    /// Removes the line from the terminal, when one is drawn.
    void Clear();

private:
    using TClock = std::chrono::steady_clock;

    void Write(const std::string& text);

    bool m_Enabled;
    int m_Fd;
    std::size_t m_Width;
    std::string m_Name;
    TClock::time_point m_Start;
    bool m_Drawn = false;
};
