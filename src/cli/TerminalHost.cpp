// The batch run's front end on a terminal.
#include "cli/TerminalHost.h"

#include "cli/ResultLines.h"
#include "cli/TerminalText.h"
#include "runtime/Signals.h"

#include <cerrno>
#include <utility>

namespace {

// The progress line is redrawn, and the stop flag read during a file, once
// this many nanoseconds: a line redrawn more often flickers, and a stop
// answered within it is answered at once for the user.
constexpr std::int64_t kRedrawPeriod = 100'000'000;

constexpr char kStopMessage[] =
    "convertor-cli: stopping: the current file is being finished, the rest will be skipped\n";
constexpr char kAbandonMessage[] =
    "convertor-cli: stopping now: the current file is abandoned and its output removed\n";

} // namespace

TTerminalHost::TTerminalHost(std::vector<TInputFile> files, std::string chosenTable,
                             const TCliStreams& streams, TProgressLine& progress, bool jsonLines)
    : m_Files(std::move(files)), m_ChosenTable(std::move(chosenTable)), m_JsonLines(jsonLines),
      m_Results(streams.out), m_Messages(streams.err), m_Progress(progress),
      m_Pacer({}, kRedrawPeriod) {}

void TTerminalHost::ShowProgress(std::int64_t count, std::int64_t total) {
    // Called every 32 bytes: the pacer's countdown keeps this an integer
    // comparison, and ProcessPendingEvents follows.
    if (m_Pacer.Due()) {
        m_PollDue = true;
        m_Report = {count, total};
    }
}

void TTerminalHost::ProcessPendingEvents() {
    if (!m_PollDue)
        return;
    m_PollDue = false;
    Poll();
}

void TTerminalHost::ShowProgressUpTo(std::int64_t& count, std::int64_t end, std::int64_t total) {
    // A whole stretch at once: of its 32-byte calls only the last count could
    // be drawn; the clock is read at each stretch, which comes at most once a
    // block or every 10 ms, so a stop is heard also while a slow disk keeps
    // the copy waiting.
    count = m_Report.Take(count, end, total);
    if (m_Pacer.DueNow())
        Poll();
    count = end;
}

void TTerminalHost::Poll() {
    PollStop();
    // A file's line is drawn at its first report, however soon that comes
    // after a stretch that held none; only a file under conversion has one.
    if (m_Converting && m_Report.total == 0)
        return;
    if (m_Converting)
        m_Progress.Update(m_Report.count, m_Report.total);
    m_Pacer.Done();
}

void TTerminalHost::PollStop() {
    if (!m_Stopped && StopSignalled()) {
        m_Stopped = true;
        m_Progress.Clear();
        std::fputs(kStopMessage, m_Messages);
        if (onStop)
            onStop();
    }
    // A second signal is the window's second Stop.
    if (m_Stopped && !m_Abandoned && AbandonSignalled()) {
        m_Abandoned = true;
        m_Progress.Clear();
        std::fputs(kAbandonMessage, m_Messages);
        if (onAbandon)
            onAbandon();
    }
}

std::vector<std::string> TTerminalHost::Files() const {
    std::vector<std::string> names;
    names.reserve(m_Files.size());
    for (const TInputFile& file : m_Files)
        names.push_back(file.fullName);
    return names;
}

std::string TTerminalHost::ChosenTable() const {
    return m_ChosenTable;
}

std::string TTerminalHost::OutputFolder(const TRunFile& file) const {
    return m_Files.at(static_cast<std::size_t>(file.position)).outputFolder;
}

void TTerminalHost::ListenForStop() {
    // Reading the stop flag costs nothing beside a file.
    PollStop();
}

void TTerminalHost::WaitingToStart() {
    // A disk that keeps the run's start or the log waiting is polled every
    // 10 ms: a stop signal is heard, and a second one gives the wait up.
    PollStop();
}

void TTerminalHost::WaitingForLog() {
    PollStop();
}

void TTerminalHost::RunStarted(const std::vector<TRunFile>&, std::int64_t) {
    m_Failures = 0;
}

void TTerminalHost::FileStarted(const TRunFile& file) {
    PollStop();
    m_Converting = true;
    m_Report = {};
    m_Progress.Start(TerminalText(m_Files.at(static_cast<std::size_t>(file.position)).given));
}

void TTerminalHost::FileFinished(const TRunFile& file, const TFileResult& result) {
    PollStop();
    m_Converting = false;
    m_Progress.Clear();
    const TInputFile& input = m_Files.at(static_cast<std::size_t>(file.position));
    PrintResult(file.position,
                m_JsonLines ? FileJson(input, result).Json() : ResultLine(input, result));
    // The reason goes where errors go, so that a script reading the results
    // gets the results alone.
    if (const std::string reason = FailureReason(input, result); !reason.empty())
        std::fprintf(m_Messages, "convertor-cli: %s\n", reason.c_str());
}

void TTerminalHost::FileAborted(const TRunFile& file, const std::string&) {
    const TInputFile& input = m_Files.at(static_cast<std::size_t>(file.position));
    PrintResult(file.position, m_JsonLines ? AbortedJson(input).Json()
                                           : TerminalText(input.given) + ": aborted by user");
}

void TTerminalHost::RunEnded(const TBatchSummary& summary) {
    m_Failures = summary.failed;
}

void TTerminalHost::PrintNotTried() const {
    for (std::size_t position = static_cast<std::size_t>(m_LastPrinted + 1);
         position < m_Files.size(); ++position)
        std::fprintf(m_Messages, "convertor-cli: %s: not converted\n",
                     TerminalText(m_Files[position].given).c_str());
}

void TTerminalHost::PrintResult(int position, const std::string& line) {
    // Names and texts reach the terminal escaped (ResultLine, FileJson): a
    // control byte in a name could otherwise move the cursor, recolour the
    // terminal or split the line in two.
    m_LastPrinted = position;
    PrintLine(line);
}

void TTerminalHost::PrintRunLine(const TBatchSummary& summary, const std::string& logFileName,
                                 bool complete) {
    if (m_JsonLines)
        PrintLine(RunJson(static_cast<int>(m_Files.size()), summary, logFileName, complete).Json());
}

void TTerminalHost::PrintLine(const std::string& line) {
    errno = 0;
    const bool written =
        std::fprintf(m_Results, "%s\n", line.c_str()) >= 0 && std::fflush(m_Results) == 0;
    if (!written && m_ResultsError == 0)
        m_ResultsError = errno != 0 ? errno : EIO;
}
