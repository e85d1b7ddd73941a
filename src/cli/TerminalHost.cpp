// The batch run's host on a terminal.
#include "cli/TerminalHost.h"

#include "batch/ResultText.h"
#include "cli/StopSignal.h"
#include "cli/TerminalText.h"

#include <cerrno>

#include <utility>

namespace {

// The host is called every 32 bytes; it looks at the clock and the stop flag
// only every this many bytes, so that its calls stay an integer comparison.
// At the engine's 2 GB/s or so that is still every half millisecond.
constexpr std::int64_t kPollStep = 1 << 20;

constexpr char kStopMessage[] =
    "convertor-cli: stopping: the current file is being finished, the rest will be skipped\n";

} // namespace

TTerminalHost::TTerminalHost(std::vector<TInputFile> files, std::string chosenTable,
                             std::FILE* results, TProgressLine& progress)
    : m_Files(std::move(files)), m_ChosenTable(std::move(chosenTable)), m_Results(results),
      m_Progress(progress) {}

void TTerminalHost::ShowProgress(std::int64_t count, std::int64_t total) {
    m_Count = count;
    m_Total = total;
}

void TTerminalHost::ProcessPendingEvents() {
    if (m_Count >= m_NextPoll)
        Poll();
}

void TTerminalHost::ShowProgressUpTo(std::int64_t& count, std::int64_t end, std::int64_t total) {
    // A whole stretch at once: of its 32-byte calls only the last count could
    // be drawn, and a stretch comes at most once a block or every 10 ms, so
    // polling at each one costs nothing and hears a stop also while a slow
    // disk keeps the copy waiting.
    const std::int64_t last = end / kProgressStep * kProgressStep;
    if (last > count) {
        m_Count = last;
        m_Total = total;
    }
    count = end;
    Poll();
}

void TTerminalHost::Poll() {
    m_NextPoll = m_Count + kPollStep;
    PollStop();
    // Only a file under conversion has a line; between files the counts are
    // the last file's.
    if (m_Converting)
        m_Progress.Update(m_Count, m_Total);
}

void TTerminalHost::PollStop() {
    if (m_Stopped || !StopSignalled())
        return;
    m_Stopped = true;
    m_Progress.Clear();
    std::fputs(kStopMessage, stderr);
    if (OnStop)
        OnStop();
}

int TTerminalHost::FileCount() const {
    return static_cast<int>(m_Files.size());
}

std::string TTerminalHost::FileAt(int position) const {
    return m_Files.at(static_cast<std::size_t>(position)).fullName;
}

void TTerminalHost::SelectFile(int position) {
    m_Selected = position;
    m_Converting = false;
}

// The run sets the first status line twice per file: "Converting <name>"
// before the conversion, and the result text after it.
void TTerminalHost::SetStatus1(const std::string& text) {
    PollStop();
    m_Status1 = text;
    if (m_Converting) {
        m_Converting = false;
        m_Progress.Clear();
        PrintResult(m_Selected, text);
        if (text != ResultText(crDone))
            ++m_Failures;
    }
}

std::string TTerminalHost::Status1() const {
    return m_Status1;
}

void TTerminalHost::SetStatus2(const std::string&) {
    PollStop();
}

void TTerminalHost::ShowStatusLines() {
    m_Converting = true;
    m_Count = 0;
    m_Total = 0;
    m_NextPoll = 0;
    m_Progress.Start(TerminalText(m_Files.at(static_cast<std::size_t>(m_Selected)).given));
}

std::string TTerminalHost::ChosenTable() const {
    return m_ChosenTable;
}

void TTerminalHost::PrintAborted() {
    for (int position = m_Selected + 1; position < FileCount(); ++position)
        PrintResult(position, "aborted by user");
}

void TTerminalHost::PrintNotTried(std::FILE* out) const {
    for (int position = m_LastPrinted + 1; position < FileCount(); ++position)
        std::fprintf(out, "convertor-cli: %s: not converted\n",
                     TerminalText(m_Files.at(static_cast<std::size_t>(position)).given).c_str());
}

void TTerminalHost::PrintResult(int position, const std::string& text) {
    // Names and texts reach the terminal escaped: a control byte in a name
    // could otherwise move the cursor, recolour the terminal or split the
    // line in two.
    const std::string& given = m_Files.at(static_cast<std::size_t>(position)).given;
    m_LastPrinted = position;
    errno = 0;
    const bool written = std::fprintf(m_Results, "%s: %s\n", TerminalText(given).c_str(),
                                      TerminalText(text).c_str()) >= 0 &&
                         std::fflush(m_Results) == 0;
    if (!written && m_ResultsError == 0)
        m_ResultsError = errno != 0 ? errno : EIO;
}
