// A program folder of convertor-cli's own for each test.
#include "CliFixture.h"

#include "Files.h"

#include <algorithm>
#include <filesystem>

namespace {

std::vector<std::string> Split(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(end, start)) != std::string::npos;
         start = found + end.size())
        lines.push_back(text.substr(start, found - start));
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

CliTest::CliTest()
    : m_program(m_dir / "convertor-cli"), m_tables(m_dir / "Tables/"), m_logs(m_dir / "Logs/"),
      m_work(m_dir / "work/") {
    std::filesystem::copy_file(BuiltProgram(), m_program);
    MakeDir(m_tables);
    MakeDir(m_work);
    WriteBytes(m_tables + "atob.tbl", kAtoBTable);
    WriteBytes(m_tables + "upper.tbl", "lower to upper\r\n97 = 65\r\n98 = 66\r\n");
}

TCliResult CliTest::Run(const std::vector<std::string>& args, const TStreams& streams) {
    TCliProcess process(m_program, args, m_work, streams);
    return process.Wait();
}

std::string CliTest::Input(const std::string& name, const std::string& bytes) {
    WriteBytes(m_work + name, bytes);
    return m_work + name;
}

std::vector<std::string> CliTest::Logs() const {
    std::vector<std::string> names;
    if (!std::filesystem::is_directory(m_logs))
        return names;
    for (const auto& entry : std::filesystem::directory_iterator(m_logs))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> CliTest::LogLines() const {
    const std::vector<std::string> logs = Logs();
    if (logs.size() != 1) {
        ADD_FAILURE() << "expected one session log, found " << logs.size();
        return {};
    }
    return CrLfLines(ReadBytes(m_logs + logs[0]));
}
