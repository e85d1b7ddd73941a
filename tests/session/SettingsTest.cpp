// The settings file beside the executable: its name, its first writing and
// its reading.
#include "session/Settings.h"

#include "Files.h"
#include "IoErrorAssert.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(SettingsFileName, ReplacesTheExtensionOrAppendsOne) {
    EXPECT_EQ(SettingsFileName("/opt/conv/convertor"), "/opt/conv/convertor.INI");
    EXPECT_EQ(SettingsFileName("/opt/conv/convertor.exe"), "/opt/conv/convertor.INI");
    EXPECT_EQ(SettingsFileName("/opt/conv/convertor.tar.gz"), "/opt/conv/convertor.tar.INI");
    EXPECT_EQ(SettingsFileName("/opt/conv.d/convertor"), "/opt/conv.d/convertor.INI");
    EXPECT_EQ(SettingsFileName("/opt/conv/.convertor"), "/opt/conv/.INI");
    EXPECT_EQ(SettingsFileName("convertor"), "convertor.INI");
    EXPECT_EQ(SettingsFileName("/opt/C:/convertor"), "/opt/C:/convertor.INI");
}

class SettingsTest : public ::testing::Test {
protected:
    std::string Defaults() const {
        return "TablesDirectory=" + dir.Path() + "Tables/\r\n" + "WorkingDirectory=" + dir.Path() +
               "Working/\r\n" + "LogsDirectory=" + dir.Path() + "Logs/\r\n";
    }

    TTempDir dir;
    const std::string exeName = dir / "convertor";
    const std::string iniName = dir / "convertor.INI";
    TSettings settings;
};

TEST_F(SettingsTest, FirstStartWritesTheDefaultsAndMakesTheFolders) {
    LoadSettings(exeName, settings);

    EXPECT_EQ(ReadBytes(iniName), Defaults());
    EXPECT_EQ(settings.TablesDir, dir / "Tables/");
    EXPECT_EQ(settings.WorkingDir, dir / "Working/");
    EXPECT_EQ(settings.LogsDir, dir / "Logs/");

    MakeFolders(settings);
    EXPECT_TRUE(Exists(dir / "Tables"));
    EXPECT_TRUE(Exists(dir / "Working"));
    EXPECT_TRUE(Exists(dir / "Logs"));
}

TEST_F(SettingsTest, SecondStartReadsTheFileAndLeavesItUnchanged) {
    LoadSettings(exeName, settings);
    TSettings again{"x", "y", "z"};

    LoadSettings(exeName, again);

    EXPECT_EQ(ReadBytes(iniName), Defaults());
    EXPECT_EQ(again.TablesDir, settings.TablesDir);
    EXPECT_EQ(again.WorkingDir, settings.WorkingDir);
    EXPECT_EQ(again.LogsDir, settings.LogsDir);
}

TEST_F(SettingsTest, ExtensionOfTheExecutableIsReplaced) {
    LoadSettings(dir / "convertor.bin", settings);
    EXPECT_EQ(ReadBytes(iniName), Defaults());
}

// The expected prefix, or nothing where the default stays in force.
using TExpected = std::optional<std::string>;

struct ReadCase {
    const char* behaviour;
    std::string content;
    TExpected tables;
    TExpected working;
    TExpected logs;
};

const ReadCase kReads[] = {
    {"BareLines", "TablesDirectory=/t/\r\nWorkingDirectory=/w/\r\nLogsDirectory=/l/\r\n", "/t/",
     "/w/", "/l/"},
    {"AnyOrder", "LogsDirectory=/l/\r\nTablesDirectory=/t/\r\n", "/t/", {}, "/l/"},
    {"BlanksAndTabsAroundKeyAndValue",
     " TablesDirectory = /t/\t\r\n\tLogsDirectory\t=\t/l/ \r\n",
     "/t/",
     {},
     "/l/"},
    {"KeyInOtherLetterCaseIgnored", "tablesdirectory=/a/\r\nTABLESDIRECTORY=/b/\r\n", {}, {}, {}},
    {"EqualsInsideTheValueKept", "TablesDirectory==/a=b/=\r\n", "=/a=b/=", {}, {}},
    {"LastOfRepeatedKeysWins", "TablesDirectory=/1/\r\nTablesDirectory=/2/\r\n", "/2/", {}, {}},
    {"EmptyFile", "", {}, {}, {}},
    {"OtherLinesIgnored", "; remark\r\n\r\nColour=red\r\nTables=/x/\r\n= /y/\r\n", {}, {}, {}},
    {"LineFeedsAloneMakeOneLine",
     "TablesDirectory=/t/\nWorkingDirectory=/w/\nLogsDirectory=/l/\n",
     "/t/\nWorkingDirectory=/w/\nLogsDirectory=/l/",
     {},
     {}},
    {"CarriageReturnsAloneEndLines", "TablesDirectory=/t/\rLogsDirectory=/l/", "/t/", {}, "/l/"},
    {"LastLineWithoutLineEnd", "WorkingDirectory=/w/", {}, "/w/", {}},
    {"EmptyValue", "WorkingDirectory=\r\n", {}, "", {}},
    {"KeyWithoutEqualsIsEmpty", "LogsDirectory\r\n", {}, {}, ""},
    {"CtrlZEndsTheText", "TablesDirectory=/t/\r\n\x1ALogsDirectory=/l/\r\n", "/t/", {}, {}},
    {"HighBytesNotTrimmed",
     "TablesDirectory=\xA0/\xE9t\xE9/\xFF\r\n",
     "\xA0/\xE9t\xE9/\xFF",
     {},
     {}},
    {"RelativeAndUndelimitedValuesKept",
     "TablesDirectory=rel\r\nLogsDirectory=../logs\r\n",
     "rel",
     {},
     "../logs"},
};

class SettingsRead : public SettingsTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(SettingsRead, AppliesTheKeysAndLeavesTheFileUnchanged) {
    const ReadCase& c = GetParam();
    WriteBytes(iniName, c.content);

    LoadSettings(exeName, settings);

    EXPECT_EQ(settings.TablesDir, c.tables.value_or(dir / "Tables/"));
    EXPECT_EQ(settings.WorkingDir, c.working.value_or(dir / "Working/"));
    EXPECT_EQ(settings.LogsDir, c.logs.value_or(dir / "Logs/"));
    EXPECT_EQ(ReadBytes(iniName), c.content);
    EXPECT_FALSE(Exists(dir / "Tables"));
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsRead, ::testing::ValuesIn(kReads),
                         [](const auto& row) { return std::string(row.param.behaviour); });

TEST_F(SettingsTest, MissingProgramFolderIsInvalidFilename) {
    EXPECT_IO_ERROR(LoadSettings(dir / "gone/convertor", settings), 3, "Invalid filename");
    EXPECT_FALSE(Exists(dir / "gone"));
    EXPECT_EQ(settings.TablesDir, dir / "gone/Tables/");
    EXPECT_EQ(settings.WorkingDir, dir / "gone/Working/");
    EXPECT_EQ(settings.LogsDir, dir / "gone/Logs/");
}

TEST_F(SettingsTest, ProgramFolderThatIsAFileIsInvalidFilename) {
    WriteBytes(dir / "file", "");
    EXPECT_IO_ERROR(LoadSettings(dir / "file/convertor", settings), 3, "Invalid filename");
}

TEST_F(SettingsTest, FolderWhereTheFileBelongsIsAccessDeniedAndNotReplaced) {
    MakeDir(iniName);
    EXPECT_IO_ERROR(LoadSettings(exeName, settings), 5, "File access denied");
    EXPECT_EQ(settings.TablesDir, dir / "Tables/");
    EXPECT_FALSE(Exists(dir / "Tables"));
}

} // namespace
