// A program folder of convertor-cli's own for each test.
#include "CliFixture.h"

#include "CliInProcess.h"
#include "Files.h"

#include <algorithm>
#include <filesystem>

namespace {

// Gives each test a folder with a copy of the program, two tables and a work folder, and runs the
// command line there. Tests write inputs, call Run, then read outputs and logs back; Run works
// inside the test program where the streams allow it and otherwise starts a process.
std::vector<std::string> Split(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(end, start)) != std::string::npos;
         start = found + end.size())
        lines.push_back(text.substr(start, found - start));
    // Text after the last end still counts as a line, but a final end adds none: "a\n\nb\n" gives
    // "a", "" and "b".
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

} // namespace

TStreams FromTo(const std::string& in, const std::string& out) {
    TStreams streams;
    streams.in = in;
    streams.out = out;
    return streams;
}

std::vector<std::string> CrLfLines(const std::string& text) {
    return Split(text, "\r\n");
}

std::vector<std::string> LfLines(const std::string& text) {
    return Split(text, "\n");
}

// The paths are built from m_Dir, so it must stay declared before them in the class.
CliTest::CliTest()
    : m_Program(m_Dir / "convertor-cli"), m_Tables(m_Dir / "Tables/"), m_Logs(m_Dir / "Logs/"),
      m_Work(m_Dir / "work/") {
    std::filesystem::copy_file(BuiltProgram(), m_Program);
    MakeDir(m_Tables);
    MakeDir(m_Work);
    WriteBytes(m_Tables + "atob.tbl", kAtoBTable);
    WriteBytes(m_Tables + "upper.tbl", "lower to upper\r\n97 = 65\r\n98 = 66\r\n");
}

TCliResult CliTest::Run(const std::vector<std::string>& args, const TStreams& streams) {
    if (RunsInProcess(streams))
        return RunInProcess(m_Program, args, m_Work, streams);
    return RunProcess(args, streams);
}

TCliResult CliTest::RunProcess(const std::vector<std::string>& args, const TStreams& streams) {
    TCliProcess process(m_Program, args, m_Work, streams);
    return process.Wait();
}

std::string CliTest::Input(const std::string& name, const std::string& bytes) {
    WriteBytes(m_Work + name, bytes);
    return m_Work + name;
}

std::vector<std::string> CliTest::Logs() const {
    std::vector<std::string> names;
    // The constructor makes no logs folder, so a run that logged nothing may leave none, and
    // directory_iterator would throw on it.
    if (!std::filesystem::is_directory(m_Logs))
        return names;
    for (const auto& entry : std::filesystem::directory_iterator(m_Logs))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified, and tests compare these names in order.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> CliTest::LogLines() const {
    const std::vector<std::string> logs = Logs();
    if (logs.size() != 1) {
        // Records a failure without ending the test, so callers must check the size before
        // indexing.
        ADD_FAILURE() << "expected one session log, found " << logs.size();
        return {};
    }
    return CrLfLines(ReadBytes(m_Logs + logs[0]));
}
