// The start of a session as both front ends make it.
#include "batch/SessionStart.h"

#include "Files.h"
#include "IoErrorAssert.h"
#include "TempDir.h"
#include "TestClock.h"
#include "session/SessionLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Opens a session log against a real folder holding one table and checks what the front end is
// shown, what the log file says and in which order. OpenSessionLog starts the log first, then
// hands the table names to the callback, and lists them in the log last.
class SessionStartTest : public testing::Test {
protected:
    // The members, log among them, are built before this body runs, so the log's folder does not
    // exist yet when the log is constructed.
    SessionStartTest() {
        MakeDir(tables);
        MakeDir(dir / "logs");
        WriteBytes(tables + "only.tbl", "Only\r\n");
    }

    TTempDir dir;
    TFixedClock clock;
    const std::string tables = dir / "tables/";
    // Declared after dir and clock because it is built from both, and members are initialised in
    // the order of their declaration.
    TSessionLog log{dir / "logs/", clock};
};

TEST_F(SessionStartTest, ShowsTheTablesFoundAndLogsThem) {
    std::vector<std::string> shown;
    OpenSessionLog(log, tables, [&](const std::vector<std::string>& names) { shown = names; });

    EXPECT_EQ(shown, std::vector<std::string>{"only.tbl"});
    const std::string text = ReadBytes(log.LogFileName());
    EXPECT_TRUE(text.starts_with("Korvantile Converter 1.0\r\n")) << text;
    EXPECT_TRUE(text.ends_with("Getting list of tables : 1 tables found\r\n     only.tbl\r\n\r\n"))
        << text;
}

TEST_F(SessionStartTest, TablesAreShownBeforeTheLogListsThem) {
    // So that a log that cannot list them still leaves them to choose from.
    std::string logWhenShown;
    OpenSessionLog(log, tables, [&](const std::vector<std::string>&) {
        // Reads the file from inside the callback, which catches the log as it is at that moment:
        // the heading is there, the table list is not.
        logWhenShown = ReadBytes(log.LogFileName());
    });
    EXPECT_TRUE(logWhenShown.starts_with("Korvantile Converter 1.0\r\n")) << logWhenShown;
    EXPECT_EQ(logWhenShown.find("only.tbl"), std::string::npos) << logWhenShown;
}

TEST_F(SessionStartTest, ALogThatCannotStartShowsNoTables) {
    // This folder is never made, so the log fails at its start, before the callback gets its turn.
    TSessionLog nowhere(dir / "missing/", clock);
    bool shown = false;
    EXPECT_THROW(OpenSessionLog(nowhere, tables, [&](const auto&) { shown = true; }),
                 std::exception);
    EXPECT_FALSE(shown);
}

} // namespace
