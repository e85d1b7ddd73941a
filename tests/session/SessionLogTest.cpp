// The session log: its numbering, every group of lines, and what follows a
// group that fails.
#include "session/SessionLog.h"

#include "FileSizeLimit.h"
#include "Files.h"
#include "IoErrorAssert.h"
#include "TempDir.h"
#include "TestClock.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// The header of a first log started at 08:05:09 on 15 December 2026.
const std::string kHeader = "Korvantile Converter 1.0\r\n"
                            "\r\n"
                            "Session 10000001\r\n"
                            "started on 12/15/26 08:05:09\r\n"
                            "\r\n"
                            "Getting list of tables :\r\n";

// directory_iterator gives entries in no fixed order; a set makes two listings comparable.
std::set<std::string> FolderNames(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class SessionLogTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the log object is made while its folder is
    // still missing. The folder has to exist only from StartSessionLog on. The "C" locale fixes
    // the form of the dates that the tests compare.
    SessionLogTest() {
        std::setlocale(LC_ALL, "C");
        MakeDir(logsDir);
        clock.Set(8, 5, 9);
    }

    // The order of these members matters: logsDir is made from dir, and log from logsDir and
    // clock. They are destroyed in reverse, so the log goes first.
    TTempDir dir;
    // The trailing slash is needed, because file names are joined to this text directly, as in
    // logsDir + "10000001.log".
    const std::string logsDir = dir / "Logs/";
    TFixedClock clock;
    // The log reads the time from this clock when it writes: tests call clock.Set after the log is
    // built and expect the new time in the file.
    TSessionLog log{logsDir, clock};
};

// Follows the order of a real run: the start, the table list, the entries and the closing lines.
// The clock is also moved to 08:06:00 before the entries, yet that time appears nowhere, since
// entries carry no time.
TEST_F(SessionLogTest, WholeSessionIsWrittenByteForByte) {
    log.StartSessionLog();
    log.LogTableList({"cp1250.tbl", "upper.tbl"});
    clock.Set(8, 6, 0);
    log.BeginConversionEntry("/data/a.txt", "/data/C1_a.txt", "/opt/Tables/upper.tbl");
    log.EndConversionEntry("Done");
    log.BeginConversionEntry("/data/b.txt", "/data/C1_b.txt", "/opt/Tables/upper.tbl");
    log.EndConversionEntry("Error : Table file corrupt");
    // An aborted entry is complete in one call, unlike a conversion, whose result line comes from
    // a separate EndConversionEntry.
    log.LogAbortedEntry("/data/c.txt", "/data/C1_c.txt", "/opt/Tables/upper.tbl");
    clock.Set(17, 30, 59);
    log.EndSessionLog();

    EXPECT_EQ(log.LogFileName(), logsDir + "10000001.log");
    EXPECT_EQ(ReadBytes(log.LogFileName()), "Korvantile Converter 1.0\r\n"
                                            "\r\n"
                                            "Session 10000001\r\n"
                                            "started on 12/15/26 08:05:09\r\n"
                                            "\r\n"
                                            "Getting list of tables :\r\n"
                                            "Getting list of tables : 2 tables found\r\n"
                                            "     cp1250.tbl\r\n"
                                            "     upper.tbl\r\n"
                                            "\r\n"
                                            "Converting /data/a.txt\r\n"
                                            "     to /data/C1_a.txt\r\n"
                                            "     using /opt/Tables/upper.tbl\r\n"
                                            "Done\r\n"
                                            "\r\n"
                                            "Converting /data/b.txt\r\n"
                                            "     to /data/C1_b.txt\r\n"
                                            "     using /opt/Tables/upper.tbl\r\n"
                                            "Error : Table file corrupt\r\n"
                                            "\r\n"
                                            "Conversion of /data/c.txt\r\n"
                                            "     to /data/C1_c.txt\r\n"
                                            "     using /opt/Tables/upper.tbl\r\n"
                                            "aborted by user\r\n"
                                            "\r\n"
                                            "\r\n"
                                            "Korvantile Converter 1.0\r\n"
                                            "Session ended : 12/15/26 17:30:59\r\n");
}

// An empty table list adds nothing to the header, not even a count of 0. The blank line after the
// header belongs to the closing lines, which begin with one.
TEST_F(SessionLogTest, RunWithoutTablesOrEntriesEndingAtMidnight) {
    log.StartSessionLog();
    log.LogTableList({});
    // The fourth argument moves the day to the 16th; at midnight the closing line then shows
    // 12/16/26 without a time.
    clock.Set(0, 0, 0, 16);
    log.EndSessionLog();

    EXPECT_EQ(ReadBytes(log.LogFileName()), kHeader + "\r\n"
                                                      "Korvantile Converter 1.0\r\n"
                                                      "Session ended : 12/16/26\r\n");
}

TEST_F(SessionLogTest, OneTableStillSaysTables) {
    // Midnight at the start drops the time from the "started on" line as well.
    clock.Set(0, 0, 0);
    log.StartSessionLog();
    log.LogTableList({"only.tbl"});

    EXPECT_EQ(ReadBytes(log.LogFileName()), "Korvantile Converter 1.0\r\n"
                                            "\r\n"
                                            "Session 10000001\r\n"
                                            "started on 12/15/26\r\n"
                                            "\r\n"
                                            "Getting list of tables :\r\n"
                                            "Getting list of tables : 1 tables found\r\n"
                                            "     only.tbl\r\n"
                                            "\r\n");
}

// Shows which calls leave the log open. StartSessionLog opens it for LogTableList, which closes
// it, and BeginConversionEntry opens it for EndConversionEntry, which closes it again.
// LogAbortedEntry and EndSessionLog open and close it within one call.
TEST_F(SessionLogTest, EachGroupLeavesItsLinesInTheClosedFile) {
    log.StartSessionLog();
    EXPECT_TRUE(log.IsOpen());
    log.LogTableList({});
    EXPECT_FALSE(log.IsOpen());
    const std::string header = ReadBytes(log.LogFileName());

    log.BeginConversionEntry("/in", "/out", "/table");
    EXPECT_TRUE(log.IsOpen());
    // The file is read while the log is still open, so the three lines must have reached it by the
    // time BeginConversionEntry returns, not just when the log is closed.
    EXPECT_EQ(ReadBytes(log.LogFileName()),
              header + "Converting /in\r\n     to /out\r\n     using /table\r\n");
    log.EndConversionEntry("Done");
    EXPECT_FALSE(log.IsOpen());
    log.LogAbortedEntry("/in2", "/out2", "/table");
    EXPECT_FALSE(log.IsOpen());
    log.EndSessionLog();
    EXPECT_FALSE(log.IsOpen());
}

// Names are escaped wherever they enter the log, be it in the table list, a conversion or an
// aborted entry, so a name cannot start a line of its own. The table two, CR, LF, lines.tbl stays
// on one line as two\x0D\x0Alines.tbl.
TEST_F(SessionLogTest, LineBreaksAndCtrlZInNamesAreEscaped) {
    log.StartSessionLog();
    log.LogTableList({"two\r\nlines.tbl"});
    log.BeginConversionEntry("/in\rx", "/out\nx", "/t\x1A\\");
    log.EndConversionEntry("Done");
    log.LogAbortedEntry("/in\x1A", "/out", "/t");
    log.EndSessionLog();

    const std::string text = ReadBytes(log.LogFileName());
    EXPECT_NE(text.find("\r\n     two\\x0D\\x0Alines.tbl\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nConverting /in\\x0Dx\r\n     to /out\\x0Ax\r\n"
                        "     using /t\\x1A\\x5C\r\nDone\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\nConversion of /in\\x1A\r\n"), std::string::npos);
    // A raw Ctrl-Z ends the text for readers that keep to the old DOS convention, and would hide
    // the lines after it.
    EXPECT_EQ(text.find('\x1A'), std::string::npos);
    EXPECT_TRUE(text.ends_with("Session ended : 12/15/26 08:05:09\r\n"));
}

// The files and folders are put into the logs folder before the session starts. The expected
// number is kept as text, because its leading zeros are part of the file name and of the Session
// line.
struct TNumberingCase {
    const char* name;
    std::vector<std::string> files;
    std::vector<std::string> folders;
    const char* number;
};

// The greatest name is found by comparing text, not values: of 10000001.log and 9.log it is 9, so
// the next number is 10, padded to 00000010. If a file or folder has that name already, the count
// goes on: with 9, 00000010 and 00000011 present it ends at 00000012. In the same way 99999999
// ranks above 100000000, and the result is 100000001.
const TNumberingCase kNumbering[] = {
    {"EmptyFolder", {}, {}, "10000001"},
    {"NextAfterTheGreatest", {"10000001.log", "10000002.log", "10000009.log"}, {}, "10000010"},
    {"LeadingZeros", {"00000005.log"}, {}, "00000006"},
    {"ShortName", {"5.log"}, {}, "00000006"},
    {"ShortNameIsTheGreatest", {"10000001.log", "9.log"}, {}, "00000010"},
    {"TwoDots", {"10000001.old.log"}, {}, "10000002"},
    {"LetterCaseOfTheExtensionIgnored", {"10000001.LOG"}, {}, "10000002"},
    {"OtherExtensionsNotCounted", {"20000000.txt", "10000001.log"}, {}, "10000002"},
    {"FolderCounts", {"10000001.log"}, {"10000004.log"}, "10000005"},
    {"TakenNumberGivesWayToTheNextFree", {"9.log", "00000010.log", "00000011.log"}, {}, "00000012"},
    {"FolderOfTheChosenNameIsSkipped", {"9.log"}, {"00000010.log"}, "00000011"},
    {"NineDigitsBeyondEightNines", {"99999999.log", "100000000.log"}, {}, "100000001"},
    {"TopOf32Bits", {"2147483647.log"}, {}, "2147483648"},
};

// SessionLogTest is already a test fixture, so the parameter comes in through WithParamInterface
// rather than TestWithParam, which would bring in a second ::testing::Test base.
class SessionLogNumbering : public SessionLogTest,
                            public ::testing::WithParamInterface<TNumberingCase> {};

TEST_P(SessionLogNumbering, TakesANewFileNamedByTheNextNumber) {
    const TNumberingCase& c = GetParam();
    // Each earlier file holds its own name, so the loop at the end can tell whether one was
    // overwritten or added to.
    for (const std::string& name : c.files)
        WriteBytes(logsDir + name, "earlier " + name);
    for (const std::string& name : c.folders)
        MakeDir(logsDir + name);

    log.StartSessionLog();
    log.LogTableList({});

    EXPECT_EQ(log.LogFileName(), logsDir + c.number + ".log");
    EXPECT_TRUE(ReadBytes(log.LogFileName())
                    .starts_with(std::string("Korvantile Converter 1.0\r\n\r\nSession ") +
                                 c.number + "\r\n"));
    for (const std::string& name : c.files)
        EXPECT_EQ(ReadBytes(logsDir + name), "earlier " + name);
}

INSTANTIATE_TEST_SUITE_P(Folders, SessionLogNumbering, ::testing::ValuesIn(kNumbering),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SessionLogTest, NextRunTakesTheNextNumberAndLeavesTheLogAlone) {
    log.StartSessionLog();
    log.LogTableList({});
    log.EndSessionLog();
    const std::string first = ReadBytes(log.LogFileName());

    // A new object stands for the next run of the program: it is given just the folder and the
    // clock, and finds 10000001.log there.
    TSessionLog next{logsDir, clock};
    next.StartSessionLog();
    next.LogTableList({});

    EXPECT_EQ(next.LogFileName(), logsDir + "10000002.log");
    EXPECT_EQ(ReadBytes(logsDir + "10000001.log"), first);
}

TEST_F(SessionLogTest, PastTheTopOf32BitsTheNumbersGoOnUpward) {
    WriteBytes(logsDir + "2147483647.log", "");
    // Each round leaves its log in the folder, so the second one starts from 2147483648.log. A
    // signed 32-bit count would turn negative after 2147483647.
    for (const char* expected : {"2147483648.log", "2147483649.log"}) {
        TSessionLog run{logsDir, clock};
        run.StartSessionLog();
        run.LogTableList({});
        EXPECT_EQ(run.LogFileName(), logsDir + expected);
    }
}

struct TForeignCase {
    const char* name;
    bool isFolder;
    const char* fileName;
    const char* message;
};

// Letters sort after digits, so notes and old rank above 10000001 and become the names from which
// the next number is worked out. Neither is an integer, and the start fails instead of falling
// back to the older log's number.
const TForeignCase kForeign[] = {
    {"NotesFile", false, "notes.log", "'notes' is not a valid integer value"},
    {"OldFolder", true, "old.log", "'old' is not a valid integer value"},
};

class SessionLogForeign : public SessionLogTest,
                          public ::testing::WithParamInterface<TForeignCase> {};

TEST_P(SessionLogForeign, ForeignGreatestNameCreatesNoLog) {
    const TForeignCase& c = GetParam();
    WriteBytes(logsDir + "10000001.log", "");
    if (c.isFolder)
        MakeDir(logsDir + c.fileName);
    else
        WriteBytes(logsDir + c.fileName, "");
    // Listed after the set-up, so that the later comparison shows whether the failed start left
    // anything behind.
    const std::set<std::string> before = FolderNames(logsDir);

    try {
        log.StartSessionLog();
        // Reached when nothing was thrown. An exception of another type passes the catch below and
        // fails the test by itself.
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), c.message);
    }

    EXPECT_EQ(FolderNames(logsDir), before);
    EXPECT_FALSE(log.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Names, SessionLogForeign, ::testing::ValuesIn(kForeign),
                         [](const auto& row) { return std::string(row.param.name); });

// A failed start does not change how later groups fail: each tries to open the log itself and
// reports code 3 again, not 103 for a log that is not open. None of them makes the missing folder.
TEST_F(SessionLogTest, MissingLogsFolderIsInvalidFilenameForEveryGroup) {
    TSessionLog lost{dir / "NoLogs/", clock};

    EXPECT_IO_ERROR(lost.StartSessionLog(), 3, "Invalid filename");
    EXPECT_FALSE(lost.IsOpen());
    EXPECT_IO_ERROR(lost.LogAbortedEntry("/in", "/out", "/t"), 3, "Invalid filename");
    EXPECT_IO_ERROR(lost.EndSessionLog(), 3, "Invalid filename");
    EXPECT_FALSE(Exists(dir / "NoLogs"));
}

// LogTableList and EndConversionEntry write to a log that an earlier call must have opened,
// StartSessionLog for the one and BeginConversionEntry for the other. Without that call they fail
// with 103.
TEST_F(SessionLogTest, WritingWithoutAnOpenLogIsFileNotOpen) {
    EXPECT_IO_ERROR(log.LogTableList({"a.tbl"}), 103, "I/O error 103");
    log.StartSessionLog();
    log.LogTableList({});
    const std::string header = ReadBytes(log.LogFileName());

    // LogTableList has closed the log and no entry was begun, so there is nothing open to write
    // to, and the file keeps its bytes.
    EXPECT_IO_ERROR(log.EndConversionEntry("Done"), 103, "I/O error 103");
    EXPECT_EQ(ReadBytes(log.LogFileName()), header);
}

// Each group that opens the log for appending.
struct TAppendingGroup {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // fixture's log as their argument.
    void (*write)(TSessionLog& log);
};

// LogTableList and EndConversionEntry have no row here, because they go on in a log that is
// already open.
const TAppendingGroup kGroups[] = {
    {"ConversionEntry",
     [](TSessionLog& log) { log.BeginConversionEntry("/in", "/out", "/table"); }},
    {"AbortedEntry", [](TSessionLog& log) { log.LogAbortedEntry("/in", "/out", "/table"); }},
    {"ClosingLines", [](TSessionLog& log) { log.EndSessionLog(); }},
};

class SessionLogGroupFailure : public SessionLogTest,
                               public ::testing::WithParamInterface<TAppendingGroup> {
protected:
    // Brings the log to the state between two groups, with its first lines written and the file
    // closed, and keeps those bytes for comparison.
    SessionLogGroupFailure() {
        log.StartSessionLog();
        log.LogTableList({});
        header = ReadBytes(log.LogFileName());
    }

    std::string header;
};

// Here the file is gone but its folder remains, which gives code 2; with the folder gone too, the
// code is 3. A group that made a missing log anew would leave one without its header.
TEST_P(SessionLogGroupFailure, DeletedLogIsFileNotFoundAndNotRecreated) {
    std::remove(log.LogFileName().c_str());

    EXPECT_IO_ERROR(GetParam().write(log), 2, "File not found");

    EXPECT_FALSE(log.IsOpen());
    EXPECT_FALSE(Exists(log.LogFileName()));
}

TEST_P(SessionLogGroupFailure, RemovedLogsFolderIsInvalidFilename) {
    std::filesystem::remove_all(logsDir);

    EXPECT_IO_ERROR(GetParam().write(log), 3, "Invalid filename");

    EXPECT_FALSE(log.IsOpen());
    EXPECT_FALSE(Exists(logsDir));
}

// After the rename, the log's name is a link to someone else's file. The group must reach the
// moved log all the same, so opening whatever stands at the name is not enough.
TEST_P(SessionLogGroupFailure, AMovedLogWithALinkAtItsNameKeepsItsGroups) {
    const std::string name = log.LogFileName();
    const std::string kept = dir / "kept.log";
    const std::string victim = dir / "victim";
    WriteBytes(victim, "someone else's\n");
    std::filesystem::rename(name, kept);
    std::filesystem::create_symlink(victim, name);

    GetParam().write(log);

    EXPECT_EQ(ReadBytes(victim), "someone else's\n");
    // Growth is all that is checked, since each group writes different lines; the unchanged
    // beginning shows that they were appended.
    EXPECT_TRUE(ReadBytes(kept).size() > header.size());
    EXPECT_TRUE(ReadBytes(kept).starts_with(header));
}

INSTANTIATE_TEST_SUITE_P(Groups, SessionLogGroupFailure, ::testing::ValuesIn(kGroups),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SessionLogTest, LaterGroupsGoOnAfterAFailedOne) {
    log.StartSessionLog();
    log.LogTableList({});
    const std::string name = log.LogFileName();
    // The header's size serves as the limit on file size in the block below, so the first byte
    // added to the log goes beyond it. The expected 27 is EFBIG on Linux.
    const std::string header = ReadBytes(name);
    {
        // No byte may be added to the log: its next write fails.
        TFileSizeLimit limit(header.size());
        EXPECT_IO_ERROR(log.LogAbortedEntry("/in", "/out", "/table"), -1, "I/O error 27");
    }
    EXPECT_FALSE(log.IsOpen());
    // The limit ended with its block, so this entry can be written, and it opens the log afresh
    // after the failed group.
    log.LogAbortedEntry("/in2", "/out2", "/table");

    // The failed entry has left no part of its lines: the second one follows the header directly.
    EXPECT_EQ(
        ReadBytes(name),
        header +
            "Conversion of /in2\r\n     to /out2\r\n     using /table\r\naborted by user\r\n\r\n");
}

TEST_F(SessionLogTest, AnythingAtTheLogsNameIsNeverFollowed) {
    const std::string victim = dir / "victim";
    WriteBytes(victim, "kept");
    // The link counts as a taken name like a file or folder, so the session gets 10000002 and the
    // link's target keeps its contents.
    std::filesystem::create_symlink(victim, logsDir + "10000001.log");

    log.StartSessionLog();
    log.LogTableList({});

    EXPECT_EQ(log.LogFileName(), logsDir + "10000002.log");
    EXPECT_EQ(ReadBytes(victim), "kept");
}

TEST_F(SessionLogTest, NoGroupFollowsTheClosingLines) {
    log.StartSessionLog();
    log.LogTableList({});
    log.EndSessionLog();
    const std::string closed = ReadBytes(log.LogFileName());

    // The closing lines are final for this object: a later group gets "File not found" even though
    // the file is still there, and nothing is added after "Session ended".
    EXPECT_IO_ERROR(log.LogAbortedEntry("/in", "/out", "/table"), 2, "File not found");
    EXPECT_EQ(ReadBytes(log.LogFileName()), closed);
}

} // namespace
