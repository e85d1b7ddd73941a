// Whole folders and lists of names: -r with its pattern and the skip of
// earlier outputs, links, loops, special files and folders that cannot be
// read; --files-from with line ends or NUL bytes; always one run, one log.
#include "CliFixture.h"

#include "Files.h"
#include "Unprivileged.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

using ::testing::HasSubstr;

namespace {

// The inputs that a run's result lines ("input -> output: Done") name, in
// order.
std::vector<std::string> Reported(const std::string& out) {
    std::vector<std::string> names;
    // "data/b.txt -> data/C1_b.txt: Done" gives "data/b.txt". A line without the arrow is kept
    // whole, since find then returns npos, so an unexpected line makes the comparison fail instead
    // of vanishing.
    for (const std::string& line : LfLines(out))
        names.push_back(line.substr(0, line.find(" -> ")));
    return names;
}

// Counts the lines that begin with the prefix; rfind with position 0 looks nowhere else in the
// line. A prefix that ends in a file name would also count longer names that begin with it.
int CountOf(const std::vector<std::string>& lines, const std::string& prefix) {
    int count = 0;
    for (const std::string& line : lines)
        count += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
}

class CliFolderTest : public CliTest {
protected:
    // Four inputs on three levels, and C1_old.txt, which has the name of an earlier output. Every
    // text holds an "a", so a conversion with atob shows in the bytes. Tests rely on these names
    // for their exact output, so a file added here changes their expected lists.
    CliFolderTest() {
        MakeDir(m_Work + "data/sub/deeper");
        Input("data/b.txt", "ab");
        Input("data/A.dat", "aa");
        Input("data/sub/c.txt", "ca");
        Input("data/sub/deeper/d.txt", "da");
        Input("data/C1_old.txt", "aa");
    }
};

// Reads folders as another user, which needs a process of its own.
class CliFolderProcessTest : public CliFolderTest {};

} // namespace

TEST_F(CliFolderTest, RecursiveConvertsTheTreeSortedInOneRunAndSkipsEarlierOutputs) {
    TCliResult first = Run({"-t", "atob", "-r", "data"});

    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "data/A.dat -> data/C1_A.dat: Done\ndata/b.txt -> data/C1_b.txt: Done\n"
                         "data/sub/c.txt -> data/sub/C1_c.txt: Done\n"
                         "data/sub/deeper/d.txt -> data/sub/deeper/C1_d.txt: Done\n");
    EXPECT_EQ(ReadBytes(m_Work + "data/sub/deeper/C1_d.txt"), "db");
    // C1_old.txt was in the folder but counts as an output, so it was not converted to a file with
    // a doubled prefix.
    EXPECT_FALSE(Exists(m_Work + "data/C1_C1_old.txt"));
    EXPECT_EQ(CountOf(LogLines(), "Converting "), 4);

    // A second run converts the inputs again, never the first run's outputs.
    TCliResult second = Run({"-t", "atob", "--recursive", "data/"});
    // The C1_ files of the first run now lie in the tree too, so this run has to pass over them
    // and take the next free number for its own outputs. The slash after "data" must not be
    // doubled in the reported paths.
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out, "data/A.dat -> data/C2_A.dat: Done\ndata/b.txt -> data/C2_b.txt: Done\n"
                          "data/sub/c.txt -> data/sub/C2_c.txt: Done\n"
                          "data/sub/deeper/d.txt -> data/sub/deeper/C2_d.txt: Done\n");
    EXPECT_TRUE(Exists(m_Work + "data/C2_b.txt"));
    EXPECT_FALSE(Exists(m_Work + "data/C1_C1_b.txt"));
}

TEST_F(CliFolderTest, TheNamePatternAndIncludeOutputsChooseTheFiles) {
    TCliResult result = Run({"-t", "atob", "-r", "--name=*.TXT", "--include-outputs", "data"});

    EXPECT_EQ(result.status, 0) << result.err;
    // The pattern *.TXT takes .txt files, so case does not count in matching. Nor does it in
    // sorting: by byte value "C1_old.txt" would come before "b.txt", as C is 67 and b is 98.
    EXPECT_EQ(Reported(result.out),
              (std::vector<std::string>{"data/b.txt", "data/C1_old.txt", "data/sub/c.txt",
                                        "data/sub/deeper/d.txt"}));
    EXPECT_EQ(ReadBytes(m_Work + "data/C1_C1_old.txt"), "bb");
}

TEST_F(CliFolderTest, LinksToFoldersMakeNoLoopAndFilesBehindLinksAreConvertedOnce) {
    // A relative link starts from the folder it lies in: "up" leads back to data, "self" is data
    // itself, and "top" leads above the folder the run was given. Following any of them would walk
    // the same tree again.
    ASSERT_EQ(symlink("..", (m_Work + "data/sub/up").c_str()), 0);
    ASSERT_EQ(symlink(".", (m_Work + "data/self").c_str()), 0);
    ASSERT_EQ(symlink(m_Work.c_str(), (m_Work + "data/sub/deeper/top").c_str()), 0);
    Input("outside.txt", "oa");
    ASSERT_EQ(symlink("../outside.txt", (m_Work + "data/linked.txt").c_str()), 0);
    // The pipe's name fits the pattern, so only its type can keep it out. Opening it to read would
    // wait for a writer that never comes.
    ASSERT_EQ(mkfifo((m_Work + "data/pipe.txt").c_str(), 0600), 0);
    // The byte E9 before a dot is not valid UTF-8, so this name is found and converted only if
    // names are handled as plain bytes.
    Input("data/caf\xE9.txt", "ea");

    // A file named again, directly and in its folder, is converted once.
    TCliResult result = Run({"-t", "atob", "-r", "data", "data/b.txt", "--name", "*.txt"});

    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = LogLines();
    // The five are b.txt, the linked file, the name with byte E9, c.txt and d.txt. A.dat does not
    // fit the pattern, C1_old.txt is an earlier output, and the pipe is no regular file.
    EXPECT_EQ(CountOf(lines, "Converting "), 5) << result.out;
    EXPECT_EQ(CountOf(lines, "Converting " + m_Work + "data/b.txt"), 1);
    EXPECT_EQ(ReadBytes(m_Work + "data/C1_linked.txt"), "ob");
    EXPECT_EQ(ReadBytes(m_Work + "data/C1_caf\xE9.txt"), "eb");
    EXPECT_FALSE(Exists(m_Work + "data/C1_pipe.txt"));
    // The output of a linked file belongs beside the link, not beside its target. This file would
    // also appear if the run had followed "top" into the work folder.
    EXPECT_FALSE(Exists(m_Work + "C1_outside.txt"));
}

TEST_F(CliFolderProcessTest, AFolderThatCannotBeReadIsNamedAndEveryOtherFileIsConverted) {
    MakeDir(m_Work + "data/locked");
    Input("data/locked/e.txt", "ea");
    // Root may read a folder whatever its mode, so the program runs as nobody and the whole test
    // folder is handed over to that user. The file inside "locked" is made before the mode is
    // cleared, as an ordinary user could not create it afterwards.
    GiveToNobody(m_Dir.Path());
    ASSERT_EQ(chmod(m_Dir.Path().c_str(), 0755), 0);
    ASSERT_EQ(chmod((m_Work + "data/locked").c_str(), 0), 0);
    TStreams streams;
    streams.asNobody = true;

    TCliResult result = Run({"-t", "atob", "-r", "data"}, streams);
    // The mode is restored before any check, so that the test can look into the folder below and
    // it can be removed even when the tests do not run as root.
    chmod((m_Work + "data/locked").c_str(), 0755);

    // A folder left out makes the run end with 1, although all the files that could be reached
    // were converted.
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "convertor-cli: cannot read folder 'data/locked': Permission denied; "
                          "its files are left out\n");
    EXPECT_EQ(Reported(result.out),
              (std::vector<std::string>{"data/A.dat", "data/b.txt", "data/sub/c.txt",
                                        "data/sub/deeper/d.txt"}));
    EXPECT_FALSE(Exists(m_Work + "data/locked/C1_e.txt"));
    EXPECT_EQ(CountOf(LogLines(), "Converting "), 4);
}

TEST_F(CliFolderTest, AFolderWithNothingToConvertIsToldAndIsNoFailure) {
    MakeDir(m_Work + "empty");
    TCliResult result = Run({"-t", "atob", "-r", "empty", "data/b.txt"});

    // The message goes to standard error, but an empty folder is no error: the status stays 0 and
    // the other operand is converted.
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.err, HasSubstr("no file to convert under 'empty'"));
    EXPECT_EQ(result.out, "data/b.txt -> data/C1_b.txt: Done\n");
}

TEST_F(CliFolderTest, FilesFromAListWithLineEndsJoinTheOperandsInOneRun) {
    // The list mixes a CR LF end, an empty line, an LF end and a last name with no line end at
    // all.
    Input("list.txt", "data/b.txt\r\n\ndata/sub\ndata/A.dat");
    TCliResult result = Run({"-t", "atob", "-r", "--files-from", "list.txt", "data/sub/c.txt"});

    EXPECT_EQ(result.status, 0) << result.err;
    // The operand comes first, then the list in its own order. The folder data/sub adds only
    // d.txt, because c.txt was already taken as the operand.
    EXPECT_EQ(Reported(result.out),
              (std::vector<std::string>{"data/sub/c.txt", "data/b.txt", "data/sub/deeper/d.txt",
                                        "data/A.dat"}));
    EXPECT_EQ(Logs().size(), 1u);
}

TEST_F(CliFolderTest, FilesFromStandardInputWithNulEndsTakesAnyName) {
    Input("data/two\nlines.txt", "ta");
    // The length must be given, as the literal alone would end at its first NUL. 18 bytes for the
    // first name, one NUL and 10 bytes for the second make 29, so the last name ends with the list
    // and not with a NUL. The line break inside the first name is what a list with line ends could
    // not carry.
    const std::string list = Input("list0", std::string("data/two\nlines.txt\0data/b.txt\0", 29));

    TCliResult result = Run({"-t", "atob", "-0", "--files-from=-"}, FromTo(list, ""));

    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(m_Work + "data/C1_two\nlines.txt"), "tb");
    EXPECT_EQ(ReadBytes(m_Work + "data/C1_b.txt"), "bb");
    EXPECT_EQ(CountOf(LogLines(), "Converting "), 2);
}

TEST_F(CliFolderTest, AListThatCannotBeReadIsAUsageErrorBeforeAnyLog) {
    TCliResult result = Run({"-t", "atob", "--files-from", "missing.txt"});

    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err,
              "convertor-cli: cannot read the list of files 'missing.txt': File not found\n");
    // The list is read before the session starts, so a failure leaves no log behind.
    EXPECT_TRUE(Logs().empty());
}

namespace {

struct TUsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class CliFolderUsageTest : public CliTest, public testing::WithParamInterface<TUsageCase> {};

} // namespace

// Every case must fail on its options alone: the files and lists it names are not created, and no
// log may exist after the refusal.
TEST_P(CliFolderUsageTest, IsRefusedWithItsReason) {
    TCliResult result = Run(GetParam().args);
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, HasSubstr(GetParam().message));
    EXPECT_TRUE(Logs().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliFolderUsageTest,
    testing::Values(
        TUsageCase{"NulWithoutList", {"-t", "atob", "-0", "a"}, "-0 reads the names of"},
        TUsageCase{"NameWithoutRecursive", {"-t", "atob", "--name=*", "a"}, "add -r"},
        TUsageCase{
            "IncludeOutputsWithoutRecursive", {"-t", "atob", "--include-outputs", "a"}, "add -r"},
        TUsageCase{"StandardStreamsWithList",
                   {"-t", "atob", "--files-from=l", "-"},
                   "must be the only FILE"},
        TUsageCase{"ListWithListTables", {"--list-tables", "--files-from=l"}, "are for converting"},
        TUsageCase{"RecursiveWithCheck", {"--check", "-r", "atob"}, "are for converting"}),
    TCaseName());

// One set of pattern options and the inputs it must take from the fixture's tree. The order of
// "taken" counts, as it is compared with the reported lines one by one.
struct TPatternOptionsCase {
    const char* name;
    std::vector<std::string> options;
    std::vector<std::string> taken;
};

// Lets GoogleTest print a failing case by its name. It has to stand in the namespace of the type,
// or it is not found.
void PrintTo(const TPatternOptionsCase& value, std::ostream* os) {
    *os << value.name;
}

class CliPatternTest : public CliFolderTest,
                       public ::testing::WithParamInterface<TPatternOptionsCase> {};

// The options go between -r and the folder. C1_old.txt is in no expected list, even where a
// pattern such as [!b]* fits it, because earlier outputs are still passed over without
// --include-outputs.
TEST_P(CliPatternTest, TakesTheFilesThatFindInameWouldTake) {
    std::vector<std::string> args{"-t", "atob", "-r"};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    args.push_back("data");
    TCliResult result = Run(args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Reported(result.out), GetParam().taken) << result.err;
}

// Patterns are held against the file's own name, not its path: d* takes d.txt but not everything
// under "data". They do not limit the walk either, as ?.txt still reaches files in sub and deeper.
// An exclusion wins over a name: *.txt without [cd]* leaves only b.txt. Excluding everything is an
// empty result, not a failure.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliPatternTest,
    ::testing::Values(
        TPatternOptionsCase{"Question",
                            {"--name", "?.txt"},
                            {"data/b.txt", "data/sub/c.txt", "data/sub/deeper/d.txt"}},
        TPatternOptionsCase{"Set", {"--name=[bc].*"}, {"data/b.txt", "data/sub/c.txt"}},
        TPatternOptionsCase{"NegatedSet",
                            {"--name", "[!b]*"},
                            {"data/A.dat", "data/sub/c.txt", "data/sub/deeper/d.txt"}},
        TPatternOptionsCase{"SetWithoutCase", {"--name", "[a].DAT"}, {"data/A.dat"}},
        TPatternOptionsCase{"SeveralNamesMeanAny",
                            {"--name", "*.dat", "--name", "d*"},
                            {"data/A.dat", "data/sub/deeper/d.txt"}},
        TPatternOptionsCase{"Exclude", {"--exclude", "*.txt"}, {"data/A.dat"}},
        TPatternOptionsCase{
            "NameAndExclude", {"--name", "*.txt", "--exclude=[cd]*"}, {"data/b.txt"}},
        TPatternOptionsCase{"ExcludeEverything", {"--exclude", "*"}, {}}),
    TCaseName());

TEST_F(CliFolderTest, ExcludeNeedsRecursive) {
    TCliResult result = Run({"-t", "atob", "--exclude", "*.txt", "data"});
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, HasSubstr("add -r"));
}
