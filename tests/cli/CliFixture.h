// A program folder of convertor-cli's own for each test: a copy of the built
// program, a tables folder with a few tables, and a folder of input files.
// Tests that need the program as a process of its own (signals, closed
// streams, a real terminal, another user) are named with "Process", so that
// a run on an emulator that cannot start it can leave them out.
#pragma once

#include "CliRunner.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// A table that maps "a" (97) to "b" (98) and nothing else.
inline constexpr char kAtoBTable[] = "a to b\r\n97 = 98\r\n";

class CliTest : public ::testing::Test {
protected:
    CliTest();

    /// Runs the command line in the input folder: inside the test program
    /// where `streams` allow it, else as RunProcess does.
    TCliResult Run(const std::vector<std::string>& args, const TStreams& streams = {});
    /// Runs the built program as a process in the input folder and waits for
    /// its end.
    TCliResult RunProcess(const std::vector<std::string>& args, const TStreams& streams = {});

    /// Writes the file `name` of the input folder with `bytes`; its full name.
    std::string Input(const std::string& name, const std::string& bytes);
    /// The names of the session logs in the logs folder.
    std::vector<std::string> Logs() const;
    /// The lines of the only session log, without their CR LF ends.
    std::vector<std::string> LogLines() const;

    TTempDir m_Dir;
    /// The program's own copy of convertor-cli, in m_Dir.
    std::string m_Program;
    /// The default folders beside it: tables, logs, and the input files.
    std::string m_Tables;
    std::string m_Logs;
    std::string m_Work;
};

/// The tests that need the built program as a process of its own.
class CliProcessTest : public CliTest {};

/// Names each case of a parameterised test by its `name` member.
struct TCaseName {
    template <class TCase>
    std::string operator()(const ::testing::TestParamInfo<TCase>& info) const {
        return info.param.name;
    }
};

/// Standard input from `in` and standard output to `out`.
TStreams FromTo(const std::string& in, const std::string& out);

/// The lines of `text` cut at each "\r\n".
std::vector<std::string> CrLfLines(const std::string& text);

/// The lines of `text` cut at each "\n".
std::vector<std::string> LfLines(const std::string& text);
