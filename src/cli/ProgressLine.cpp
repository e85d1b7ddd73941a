// The progress line on a terminal.
#include "cli/ProgressLine.h"

#include "cli/TerminalText.h"
#include "runtime/Terminal.h"

#include <cstdio>

namespace {

// "0:42", "12:05", "1:02:03".
std::string DurationText(double seconds) {
    const long total = static_cast<long>(seconds + 0.5);
    char text[32];
    if (total >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60,
                      total % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
    return text;
}

// Clears the terminal's line from the cursor on, after a return to its start.
constexpr char kClearLine[] = "\r\033[K";

} // namespace

std::string ByteSizeText(double bytes) {
    static constexpr const char* kUnits[] = {"B", "KiB", "MiB", "GiB", "TiB"};
    std::size_t unit = 0;
    while (bytes >= 1024 && unit + 1 < std::size(kUnits)) {
        bytes /= 1024;
        ++unit;
    }
    char text[32];
    if (unit == 0)
        std::snprintf(text, sizeof text, "%.0f B", bytes);
    else
        std::snprintf(text, sizeof text, "%.1f %s", bytes, kUnits[unit]);
    return text;
}

std::string ProgressLineText(const std::string& name, std::int64_t done, std::int64_t total,
                             double seconds, std::size_t width) {
    std::string figures =
        ByteSizeText(static_cast<double>(done)) + " of " + ByteSizeText(static_cast<double>(total));
    if (seconds > 0 && done > 0) {
        const double rate = static_cast<double>(done) / seconds;
        figures += ", " + ByteSizeText(rate) + "/s";
        if (total > done)
            figures += ", " + DurationText(static_cast<double>(total - done) / rate) + " left";
    }
    std::string text = name + ": " + figures;
    // A line longer than the terminal would wrap, and the return to its start
    // would then redraw only its last row: the name gives way first. Widths
    // are the columns the characters take, and a cut never splits one.
    if (width > 0 && DisplayColumns(text) >= width) {
        const std::size_t room = width - 1;
        const std::size_t keep = figures.size() + 5;
        if (room > keep)
            text = std::string(FirstColumns(name, room - keep)) + "...: " + figures;
        else
            text = std::string(LastColumns(text, room));
    }
    return text;
}

TProgressLine::TProgressLine(bool enabled, int fd, std::size_t width)
    : m_Enabled(enabled), m_Fd(fd), m_Width(width) {}

void TProgressLine::Start(const std::string& name) {
    m_Name = name;
    m_Start = TClock::now();
}

void TProgressLine::Update(std::int64_t done, std::int64_t total) {
    if (!m_Enabled)
        return;
    const double seconds = std::chrono::duration<double>(TClock::now() - m_Start).count();
    Write(kClearLine + ProgressLineText(m_Name, done, total, seconds, m_Width));
    m_Drawn = true;
}

void TProgressLine::Clear() {
    if (!m_Drawn)
        return;
    Write(kClearLine);
    m_Drawn = false;
}

void TProgressLine::Write(const std::string& text) {
    // A terminal that takes no output is no reason to stop converting.
    WriteAll(m_Fd, text);
}
