// The filter: standard input through a table to standard output, byte for
// byte as tr converts it, with no session log; read and write errors give 1.
#include "CliFixture.h"

#include "Files.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <utility>

using ::testing::HasSubstr;

namespace {

// A fixed permutation of the 256 byte values.
std::vector<int> Permutation() {
    std::vector<int> values(256);
    for (int i = 0; i < 256; ++i)
        values[static_cast<std::size_t>(i)] = i;
    std::shuffle(values.begin(), values.end(), std::mt19937(11));
    return values;
}

std::string Octal(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "\\%03o", value);
    return text;
}

} // namespace

TEST_F(CliTest, FilterWritesWhatTrWrites) {
    const std::vector<int> permutation = Permutation();
    std::string table = "a permutation of every byte value\r\n";
    std::string fromSet;
    std::string toSet;
    for (int i = 0; i < 256; ++i) {
        const int target = permutation[static_cast<std::size_t>(i)];
        table += std::to_string(i) + " = " + std::to_string(target) + "\r\n";
        fromSet += Octal(i);
        toSet += Octal(target);
    }
    WriteBytes(m_Tables + "perm.tbl", table);
    // Every byte value, then enough random bytes to span many blocks and end
    // in the middle of one.
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    std::mt19937 random(5);
    for (int i = 0; i < 3 * 1024 * 1024 + 77; ++i)
        bytes += static_cast<char>(random() & 0xFF);
    const std::string input = Input("in.bin", bytes);

    TCliResult converted = Run({"-t", "perm", "-"}, FromTo(input, m_Work + "cli.bin"));
    EXPECT_EQ(converted.status, 0) << converted.err;
    EXPECT_EQ(converted.err, "");
    TCliProcess tr("/usr/bin/tr", {fromSet, toSet}, m_Work, FromTo(input, m_Work + "tr.bin"));
    ASSERT_EQ(tr.Wait().status, 0);

    const std::string output = ReadBytes(m_Work + "cli.bin");
    EXPECT_EQ(output.size(), bytes.size());
    EXPECT_TRUE(output == ReadBytes(m_Work + "tr.bin"));
    EXPECT_EQ(ReadBytes(input), bytes);
    EXPECT_TRUE(Logs().empty());
}

TEST_F(CliProcessTest, FilterStandsInAPipe) {
    Input("in.txt", "banana\n");
    TCliProcess shell(
        "/bin/sh", {"-c", "cat in.txt | " + m_Program + " -t atob - | tr n N > out.txt"}, m_Work);
    TCliResult result = shell.Wait();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(m_Work + "out.txt"), "bbNbNb\n");
}

struct TFilterFault {
    const char* name;
    std::string in;
    std::string out;
    const char* table;
    int status;
    const char* message;
};

void PrintTo(const TFilterFault& fault, std::ostream* os) {
    *os << fault.name;
}

class FilterFaultTest : public CliTest, public ::testing::WithParamInterface<TFilterFault> {};

TEST_P(FilterFaultTest, GivesItsStatusAndText) {
    const TFilterFault& fault = GetParam();
    WriteBytes(m_Tables + "bad.tbl", "broken\r\n1 = x\r\n");
    MakeDir(m_Work + "folder");
    Input("in.txt", "banana");
    TStreams streams;
    streams.in = fault.in.empty() ? m_Work + "in.txt" : m_Work + fault.in;
    streams.out = fault.out.empty() ? m_Work + "out.txt" : fault.out;
    TCliResult result = Run({"-t", fault.table, "-"}, streams);
    EXPECT_EQ(result.status, fault.status);
    EXPECT_THAT(result.err, HasSubstr(fault.message));
    EXPECT_EQ(ReadBytes(m_Work + "in.txt"), "banana");
    EXPECT_TRUE(Logs().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cli, FilterFaultTest,
    ::testing::Values(
        TFilterFault{"FullDisk", "", "/dev/full", "atob", 1,
                     "convertor-cli: write error on standard output: No space left on device\n"},
        TFilterFault{"FolderAsInput", "folder", "", "atob", 1,
                     "convertor-cli: read error on standard input: Is a directory\n"},
        // As a run with files tells it: the line at fault, and status 2.
        TFilterFault{"CorruptTable", "", "", "bad", 2,
                     "bad.tbl' does not load: line 2: '1 = x': the target is not a number\n"},
        TFilterFault{"MissingTable", "", "", "nope", 2, "no table 'nope'"}),
    TCaseName());

// A filter through a table given by its path needs no settings, as tr needs
// none: a settings file that cannot be read stops only a table by name, and
// the filter makes no folder and writes no settings file.
TEST_F(CliTest, FilterWithATableByPathReadsNoSettingsAndMakesNoFolder) {
    MakeDir(m_Dir / "convertor.INI");
    const std::string input = Input("in.txt", "banana");
    const std::string output = m_Dir / "out.txt";

    const TCliResult byPath = Run({"-t", m_Tables + "atob.tbl", "-"}, FromTo(input, output));
    EXPECT_EQ(byPath.status, 0) << byPath.err;
    EXPECT_EQ(ReadBytes(output), "bbnbnb");
    EXPECT_FALSE(Exists(m_Dir / "Working"));
    EXPECT_FALSE(Exists(m_Logs));

    const TCliResult missing = Run({"-t", m_Dir / "none.tbl", "-"}, FromTo(input, output));
    EXPECT_EQ(missing.status, 2);
    EXPECT_THAT(missing.err, HasSubstr("no table file"));

    const TCliResult byName = Run({"-t", "atob", "-"}, FromTo(input, output));
    EXPECT_EQ(byName.status, 2);
    EXPECT_THAT(byName.err, HasSubstr("cannot set up the settings and folders"));
}

// A table named by a path that is no table file says why, in a run with
// files and in a filter alike; a named pipe is never waited on.
TEST_F(CliTest, ATablePathThatIsNoFileIsNamedWithTheReason) {
    MakeDir(m_Work + "folder.tbl");
    ASSERT_EQ(symlink((m_Work + "loop.tbl").c_str(), (m_Work + "loop.tbl").c_str()), 0);
    ASSERT_EQ(mkfifo((m_Work + "pipe.tbl").c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", (m_Work + "zero.tbl").c_str()), 0);
    const std::string input = Input("in.txt", "banana");
    const std::pair<std::string, std::string> cases[] = {
        {"folder.tbl", "Is a directory"},
        {"loop.tbl", "Too many levels of symbolic links"},
        {"pipe.tbl", "not a regular file"},
        {"zero.tbl", "not a regular file"},
    };
    for (const auto& [name, reason] : cases) {
        const std::string expected =
            name + "' does not load: the file cannot be read: " + reason + "\n";
        const TCliResult filter =
            Run({"-t", m_Work + name, "-"}, FromTo(input, m_Work + "out.txt"));
        EXPECT_EQ(filter.status, 2) << name;
        EXPECT_THAT(filter.err, HasSubstr(expected));
        const TCliResult files = Run({"-t", m_Work + name, input});
        EXPECT_EQ(files.status, 2) << name;
        EXPECT_THAT(files.err, HasSubstr(expected));
    }
    EXPECT_FALSE(Exists(m_Work + "C1_in.txt"));
}
