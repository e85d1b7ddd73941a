// Looking before writing, and writing elsewhere: --preview as text and hex,
// --dry-run, -O with and without -r, and the result of a file that the table
// leaves as it was.
#include "CliFixture.h"

#include "Files.h"

#include <gmock/gmock.h>

#include <cstdlib>

using ::testing::HasSubstr;

namespace {

// Sets LC_ALL for one test: the preview writes in the locale's charset.
class TLocaleGuard {
public:
    explicit TLocaleGuard(const char* locale) {
        // The old value is copied into a string before setenv runs, because setenv may invalidate
        // the pointer that getenv returned.
        if (const char* old = std::getenv("LC_ALL"))
            m_Old = old;
        setenv("LC_ALL", locale, 1);
    }
    ~TLocaleGuard() {
        // An empty m_Old stands for both "was not set" and "was set but empty". Unsetting covers
        // both, since locale lookup skips an empty LC_ALL.
        if (m_Old.empty())
            unsetenv("LC_ALL");
        else
            setenv("LC_ALL", m_Old.c_str(), 1);
    }
    // A copy would restore LC_ALL a second time, possibly in the middle of a later test.
    TLocaleGuard(const TLocaleGuard&) = delete;
    TLocaleGuard& operator=(const TLocaleGuard&) = delete;

private:
    std::string m_Old;
};

class CliPreviewTest : public CliTest {
protected:
    // The first line of the table is a title and maps nothing; each later line maps one decimal
    // byte value to another. The base class is built first, so m_Tables is already set here.
    CliPreviewTest() {
        // "a" becomes "b", and Latin-1's e acute becomes "E".
        WriteBytes(m_Tables + "accent.tbl", "a to b, e acute to E\r\n97 = 98\r\n233 = 69\r\n");
    }
};

} // namespace

TEST_F(CliPreviewTest, PreviewShowsBothSidesInTheTerminalsCharsetWithControlBytesEscaped) {
    // The literal is split after \x01 because a hex escape takes every hex digit that follows, and
    // "caf" would be read as part of it. The input is 4 + 1 + 6 = 11 bytes.
    Input("x.txt", "abc\n\x01"
                   "caf\xE9\\\n");
    // Must stand before Run, so that the program sees this locale when it picks the charset to
    // write in.
    TLocaleGuard locale("C.UTF-8");

    TCliResult result = Run({"-t", "accent", "--preview", "x.txt"});

    EXPECT_EQ(result.status, 0) << result.err;
    // The Latin-1 byte E9 comes out as the UTF-8 pair C3 A9. The backslash is itself escaped as
    // \x5C, so a shown "\x01" cannot be mistaken for text from the file, while newlines stay as
    // they are. The three changes are the "a" of "abc", the "a" of "caf" and the E9.
    EXPECT_EQ(result.out, "--- before (ISO-8859-1)\n"
                          "abc\n\\x01caf\xC3\xA9\\x5C\n"
                          "--- after (ISO-8859-1)\n"
                          "bbc\n\\x01cbfE\\x5C\n"
                          "--- 3 of 11 bytes change\n");
    // A preview starts no session log and makes no output file.
    EXPECT_TRUE(Logs().empty());
    EXPECT_FALSE(Exists(m_Work + "C1_x.txt"));
}

TEST_F(CliPreviewTest, PreviewDecodesEachSideThroughItsCharsetIntoAnAsciiTerminal) {
    Input("x.txt", "\xE9");
    TLocaleGuard locale("C");

    // The two charset options are given in both accepted forms, with "=" and as a separate
    // argument.
    TCliResult result = Run({"-t", "accent", "--preview", "--from-charset=CP437", "--to-charset",
                             "ISO-8859-1", "x.txt"});

    // CP437's 0xE9 is a Greek capital theta, which ASCII lacks.
    EXPECT_EQ(result.status, 0) << result.err;
    // The "?" replaces the character that the terminal cannot show; the changed byte is 69, a
    // plain "E" in both charsets. The input has no newline, so the preview ends each side with its
    // own. The summary's wording follows the total: "1 byte changes" here, "11 bytes change"
    // above.
    EXPECT_EQ(result.out, "--- before (CP437)\n?\n--- after (ISO-8859-1)\nE\n"
                          "--- 1 of 1 byte changes\n");
}

TEST_F(CliPreviewTest, PreviewHexPutsBothSidesSideBySideAndMarksChangedBytes) {
    // Ten bytes fill one row of eight and leave two for a second, so the padding of a short row is
    // checked too.
    Input("x.txt", "abcdefghij");

    TCliResult result = Run({"-t", "atob", "--preview", "--hex", "x.txt"});

    EXPECT_EQ(result.status, 0) << result.err;
    // The mark takes the place of the space after a changed byte: in "62*62" the first 62 was 61
    // and the second is the untouched "b". The short row is padded in its hex and text columns,
    // hence the trailing spaces after "ij".
    EXPECT_EQ(result.out,
              "offset    before                             after\n"
              "00000000  61 62 63 64 65 66 67 68  abcdefgh  62*62 63 64 65 66 67 68  bbcdefgh\n"
              "00000008  69 6A                    ij        69 6A                    ij      \n"
              "1 of 10 bytes change\n");
}

TEST_F(CliPreviewTest, PreviewReadsAtMostTheFirst64KiB) {
    // 70,000 bytes exceed the limit of 65,536, and since each is an "a", each byte read counts as
    // changed.
    Input("big", std::string(70000, 'a'));

    TCliResult result = Run({"-t", "atob", "--preview", "big"});

    EXPECT_EQ(result.status, 0) << result.err;
    // The total is the number of bytes read, not the size of the file.
    EXPECT_THAT(result.out, HasSubstr("65,536 of 65,536 bytes change"));
}

TEST_F(CliPreviewTest, PreviewOfAMissingFileSaysSoAndFails) {
    TCliResult result = Run({"-t", "atob", "--preview", "gone.txt"});

    // Status 1 means that a file failed; a wrong command line gives 2, as in the next test.
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("gone.txt: cannot read: No such file or directory"));
    EXPECT_EQ(result.out, "");
}

TEST_F(CliPreviewTest, PreviewOfAnUnknownCharsetIsAUsageError) {
    Input("x.txt", "a");

    TCliResult result = Run({"-t", "atob", "--preview", "--from-charset=NO-SUCH", "x.txt"});

    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, HasSubstr("NO-SUCH"));
}

TEST_F(CliPreviewTest, DryRunReadsEveryInputWritesNothingAndMakesNoLog) {
    MakeDir(m_Work + "d/sub");
    Input("d/x", "aaa\n");
    Input("d/sub/x", "zzz\n");
    // Takes the first output name of "y", so the dry run has to report C2_y, just as a real run
    // would have to use it.
    Input("C1_y", "taken");
    Input("y", "xa");

    // The missing input comes last and turns the status into 1, yet the other inputs are still
    // reported.
    TCliResult result = Run({"-t", "atob", "--dry-run", "-r", "d", "y", "missing"});

    EXPECT_EQ(result.status, 1);
    // The subfolder's file is listed before the file beside the subfolder. "aaa\n" counts 3 of 4
    // because the newline is left alone.
    EXPECT_EQ(result.out, "d/sub/x -> d/sub/C1_x: unchanged (no byte would change)\n"
                          "d/x -> d/C1_x: 3 of 4 bytes would change\n"
                          "y -> C2_y: 1 of 2 bytes would change\n");
    EXPECT_THAT(result.err, HasSubstr("missing: cannot read"));
    EXPECT_TRUE(Logs().empty());
    EXPECT_FALSE(Exists(m_Work + "d/C1_x"));
    EXPECT_FALSE(Exists(m_Work + "d/sub/C1_x"));
    EXPECT_FALSE(Exists(m_Work + "C2_y"));
}

TEST_F(CliPreviewTest, DryRunIntoOneFolderGivesSameNamedInputsDifferentNumbers) {
    MakeDir(m_Work + "a");
    MakeDir(m_Work + "b");
    Input("a/x", "a");
    Input("b/x", "a");

    // Nothing is written, so looking at the disk would offer C1_x for both inputs. The names
    // already given out in this run have to count as taken for b/x to get C2_x.
    TCliResult result = Run({"-t", "atob", "--dry-run", "-O", "out", "a/x", "b/x"});

    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "a/x -> out/C1_x: 1 of 1 byte would change\n"
                          "b/x -> out/C2_x: 1 of 1 byte would change\n");
    // Not even the output folder is made.
    EXPECT_FALSE(Exists(m_Work + "out"));
}

TEST_F(CliPreviewTest, OutputFolderWithRecursiveMirrorsEachTreeAndLogsTheRealOutput) {
    MakeDir(m_Work + "one/sub");
    MakeDir(m_Work + "two/sub");
    Input("one/x", "a1");
    Input("one/sub/x", "a2");
    Input("two/sub/x", "a3");
    Input("two/x", "a4");

    TCliResult result = Run({"-t", "atob", "-r", "--output-dir=out/deep", "one", "two"});

    EXPECT_EQ(result.status, 0) << result.err;
    // Only the path below the named tree is mirrored: one/sub/x goes to out/deep/sub, without
    // "one".
    EXPECT_EQ(ReadBytes(m_Work + "out/deep/C1_x"), "b1");
    EXPECT_EQ(ReadBytes(m_Work + "out/deep/sub/C1_x"), "b2");
    // The second tree mirrors onto the same folders: its files take the next
    // numbers, never the first tree's outputs.
    EXPECT_EQ(ReadBytes(m_Work + "out/deep/sub/C2_x"), "b3");
    EXPECT_EQ(ReadBytes(m_Work + "out/deep/C2_x"), "b4");
    EXPECT_FALSE(Exists(m_Work + "one/C1_x"));
    // The log has to name the file really written, with the number it got, and by its full path
    // although the folder was given as a relative one.
    const std::vector<std::string> log = LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "     to " + m_Work + "out/deep/sub/C2_x"),
              log.end())
        << ::testing::PrintToString(log);
}

TEST_F(CliPreviewTest, OutputFolderInsideTheTreeIsLeftOutOfTheWalk) {
    MakeDir(m_Work + "d/out");
    Input("d/x", "a");
    // Holds an "a" and would become C1_earlier if the walk entered the output folder, so that
    // outputs of one run would be inputs of the next.
    Input("d/out/earlier", "a");

    TCliResult result = Run({"-t", "atob", "-r", "-O", "d/out", "d"});

    EXPECT_EQ(result.status, 0) << result.err;
    // The input is shown as the walk found it, the output by its full path.
    EXPECT_EQ(result.out, "d/x -> " + m_Work + "d/out/C1_x: Done\n");
    EXPECT_EQ(ReadBytes(m_Work + "d/out/C1_x"), "b");
    EXPECT_FALSE(Exists(m_Work + "d/out/C1_earlier"));
}

TEST_F(CliPreviewTest, AConversionThatChangedNoByteSaysSoAndTheLogKeepsDone) {
    Input("same", "xyz");
    Input("other", "xaz");

    TCliResult result = Run({"-t", "atob", "same", "other"});

    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "same -> C1_same: Done (no byte changed)\nother -> C1_other: Done\n");
    // An unchanged file still gets its output, a plain copy.
    EXPECT_EQ(ReadBytes(m_Work + "C1_same"), "xyz");
    const std::vector<std::string> log = LogLines();
    // Whole lines are compared, so a log line reading "Done (no byte changed)" would not count and
    // the total would fall to 1.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Done"), 2) << ::testing::PrintToString(log);
}
