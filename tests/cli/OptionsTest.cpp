// The command line: --help, --version, the forms of each option, and every
// usage error with its status 2.
#include "CliFixture.h"

#include "Files.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST_F(CliTest, HelpPrintsUsageAndTouchesNothing) {
    // The second form is an abbreviation: a long option may be cut short as long as it stays
    // unambiguous.
    for (const char* option : {"--help", "--hel"}) {
        TCliResult result = Run({option});
        EXPECT_EQ(result.status, 0) << option;
        EXPECT_THAT(result.out, StartsWith("Usage: convertor-cli -t TABLE [OPTION]... FILE...\n"));
        // These are samples from the help text, not a full list, so its wording can change without
        // breaking the test.
        for (const char* text : {"--table=TABLE", "--list-tables", "--quiet", "--version", "130"})
            EXPECT_THAT(result.out, HasSubstr(text));
        EXPECT_EQ(result.err, "");
    }
    // Asking for help sets nothing up: no settings file, no folders.
    EXPECT_FALSE(Exists(m_Dir / "convertor.INI"));
    EXPECT_FALSE(Exists(m_Logs));
}

// One version line, product and file version together, then the copyright
// and the licence as GNU programs print them.
TEST_F(CliTest, VersionPrintsOneVersionLineThenTheCopyright) {
    TCliResult result = Run({"--version"});
    EXPECT_EQ(result.status, 0);
    // Compared as a whole, so a change of version, year or licence text in the program has to be
    // made here too.
    EXPECT_EQ(result.out, "convertor-cli (Korvantile Convertor 1.0) 1.0.1.1\n"
                          "Copyright (C) 2026 The Korvantile Convertor developers.\n"
                          "License Expat: the MIT licence <https://opensource.org/license/mit>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n");
    EXPECT_EQ(result.err, "");
}

// Text that did not reach its reader is no success, as for every other
// output of the program.
TEST_F(CliTest, HelpAndVersionToAFullDiskFail) {
    for (const char* option : {"--help", "--version"}) {
        TStreams streams;
        // The device opens without trouble and fails only when written to, so the program has to
        // notice the error in its own output and not at the start.
        streams.out = "/dev/full";
        const TCliResult result = Run({option}, streams);
        EXPECT_EQ(result.status, 1) << option;
        EXPECT_THAT(result.err, HasSubstr("write error on standard output")) << option;
    }
}

// A wrong command line. The message is only the middle of what is printed: the test adds the
// program's name in front and the hint about --help behind.
struct TUsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

// Shows the case by its name in googletest's messages, not as a dump of the struct's bytes.
void PrintTo(const TUsageCase& usage, std::ostream* os) {
    *os << usage.name;
}

class UsageErrorTest : public CliTest, public ::testing::WithParamInterface<TUsageCase> {};

// The input file really exists, so a refusal comes from the command line and not from a missing
// file. The checks after the message show that nothing was converted: the input is unchanged,
// C1_a.txt, the name a conversion would give its output, is absent, and no log was written.
TEST_P(UsageErrorTest, GivesStatus2AndChangesNothing) {
    const std::string input = Input("a.txt", "banana");
    TCliResult result = Run(GetParam().args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string("convertor-cli: ") + GetParam().message +
                              "\nTry 'convertor-cli --help' for more information.\n");
    EXPECT_EQ(ReadBytes(input), "banana");
    EXPECT_FALSE(Exists(m_Work + "C1_a.txt"));
    EXPECT_TRUE(Logs().empty());
}

// With no arguments both table and file are missing, and the expected message shows that the table
// is asked for first. "-a.txt" is read as a bundle of short options, so the complaint is about its
// first letter, "a".
INSTANTIATE_TEST_SUITE_P(
    Cli, UsageErrorTest,
    ::testing::Values(
        TUsageCase{"NoArguments", {}, "no table given (-t TABLE)"},
        TUsageCase{"NoTable", {"a.txt"}, "no table given (-t TABLE)"},
        TUsageCase{"NoFile", {"-t", "atob"}, "no FILE given"},
        TUsageCase{"UnknownShortOption", {"-x", "-t", "atob", "a.txt"}, "invalid option -- 'x'"},
        TUsageCase{"UnknownLongOption", {"--bogus", "a.txt"}, "unrecognized option '--bogus'"},
        TUsageCase{
            "ShortTableWithoutArgument", {"a.txt", "-t"}, "option requires an argument -- 't'"},
        TUsageCase{"LongTableWithoutArgument",
                   {"a.txt", "--table"},
                   "option '--table' requires an argument"},
        TUsageCase{"ArgumentToQuiet",
                   {"--quiet=yes", "-t", "atob", "a.txt"},
                   "option '--quiet' doesn't allow an argument"},
        TUsageCase{
            "LeadingDashFileWithoutDoubleDash", {"-t", "atob", "-a.txt"}, "invalid option -- 'a'"},
        TUsageCase{"StandardStreamsAmongFiles",
                   {"-t", "atob", "a.txt", "-"},
                   "'-' (the standard streams) must be the only FILE"},
        TUsageCase{
            "ListTablesWithFiles", {"--list-tables", "a.txt"}, "--list-tables takes no FILE"}),
    TCaseName());

// One way to write a valid command line. There is no expected result in it, because every form
// must give the same one.
struct TFormCase {
    const char* name;
    std::vector<std::string> args;
};

void PrintTo(const TFormCase& form, std::ostream* os) {
    *os << form.name;
}

class OptionFormTest : public CliTest, public ::testing::WithParamInterface<TFormCase> {};

// The table atob turns "a" into "b" and leaves the other letters here alone, so "banana" becomes
// "bbnbnb". The input must stay as it was, since the result goes to a new file with C1_ before the
// name.
TEST_P(OptionFormTest, ConvertsWithTheTableNamed) {
    const std::string input = Input("a.txt", "banana");
    TCliResult result = Run(GetParam().args);
    EXPECT_EQ(result.status, 0) << result.err;
    // This holds for the cases with -q and --quiet too: the line naming the result is still
    // printed there.
    EXPECT_EQ(result.out, "a.txt -> C1_a.txt: Done\n");
    EXPECT_EQ(ReadBytes(m_Work + "C1_a.txt"), "bbnbnb");
    EXPECT_EQ(ReadBytes(input), "banana");
}

// In "-qt atob" the q takes no argument, so t may follow it and takes the next word. With two -t
// options only the later one may count: had both been applied, or the first, the output would not
// be the same as in the other cases.
INSTANTIATE_TEST_SUITE_P(
    Cli, OptionFormTest,
    ::testing::Values(TFormCase{"ShortSeparate", {"-t", "atob", "a.txt"}},
                      TFormCase{"ShortJoined", {"-tatob", "a.txt"}},
                      TFormCase{"LongWithEquals", {"--table=atob", "a.txt"}},
                      TFormCase{"LongSeparate", {"--table", "atob", "a.txt"}},
                      TFormCase{"LongAbbreviated", {"--tab=atob", "a.txt"}},
                      TFormCase{"Bundled", {"-qt", "atob", "a.txt"}},
                      TFormCase{"OptionAfterFile", {"a.txt", "-t", "atob"}},
                      TFormCase{"LastTableWins", {"-t", "upper", "a.txt", "-t", "atob"}},
                      TFormCase{"TableWithExtension", {"-t", "atob.tbl", "a.txt"}},
                      TFormCase{"QuietLong", {"--quiet", "-t", "atob", "a.txt"}}),
    TCaseName());

// Without the double dash the same name is refused as an invalid option, as a case of
// UsageErrorTest shows. The prefix goes before the dash, so the output is C1_-a.txt.
TEST_F(CliTest, DoubleDashEndsOptionsForALeadingDashName) {
    const std::string input = Input("-a.txt", "banana");
    TCliResult result = Run({"-t", "atob", "--", "-a.txt"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "-a.txt -> C1_-a.txt: Done\n");
    EXPECT_EQ(ReadBytes(m_Work + "C1_-a.txt"), "bbnbnb");
    EXPECT_EQ(ReadBytes(input), "banana");
}
