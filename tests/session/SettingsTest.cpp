// The settings file beside the executable: its name, its first writing and
// its reading.
#include "session/Settings.h"
#include "session/Folders.h"

#include "session/LoggedName.h"
#include "session/SettingsValue.h"

#include "Files.h"
#include "IoErrorAssert.h"
#include "PipeWatchdog.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

// The extension runs from the last dot after the last "/". In "/opt/conv.d/convertor" the dot
// belongs to the folder, so .INI is appended, while "convertor.tar.gz" loses just ".gz". A name
// that begins with its only dot is all extension, so ".convertor" becomes ".INI". A colon does not
// end the folder part.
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
    // The full text of a first settings file, built from the test's folder and not from the loaded
    // settings, so that a wrong default cannot confirm itself.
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

    // Loading writes the settings file and fills the settings but makes no folders. That is this
    // separate step, which other tests rely on when they expect no Tables folder after a load.
    MakeFolders(settings);
    EXPECT_TRUE(Exists(dir / "Tables"));
    EXPECT_TRUE(Exists(dir / "Working"));
    EXPECT_TRUE(Exists(dir / "Logs"));
}

TEST_F(SettingsTest, SecondStartReadsTheFileAndLeavesItUnchanged) {
    LoadSettings(exeName, settings);
    // Values that no default could produce, so a field the second load failed to set would be
    // noticed.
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

// Each expected value has three states: nothing means the key had no effect and the default stays,
// an empty string means the key was found with an empty value, and other text is the full prefix
// with its final "/". The difference matters because an empty value replaces the default and gets
// no delimiter.
struct TReadCase {
    const char* name;
    std::string content;
    TExpected tables;
    TExpected working;
    TExpected logs;
};

// The key ends at the first "=", so "TablesDirectory==/a=b/=" has the value "=/a=b/=". It does not
// begin with "/", so it is placed beside the settings file and gets a delimiter: "@=/a=b/=/". A
// line feed ends a line only in a file without any carriage return. Once one is present, lone line
// feeds stay inside the value, and the three keys of that row become one long TablesDirectory.
const TReadCase kReads[] = {
    {"BareLines", "TablesDirectory=/t/\r\nWorkingDirectory=/w/\r\nLogsDirectory=/l/\r\n", "/t/",
     "/w/", "/l/"},
    {"AnyOrder", "LogsDirectory=/l/\r\nTablesDirectory=/t/\r\n", "/t/", {}, "/l/"},
    {"BlanksAndTabsAroundKeyAndValue",
     " TablesDirectory = /t/\t\r\n\tLogsDirectory\t=\t/l/ \r\n",
     "/t/",
     {},
     "/l/"},
    {"KeyInOtherLetterCaseIgnored", "tablesdirectory=/a/\r\nTABLESDIRECTORY=/b/\r\n", {}, {}, {}},
    {"EqualsInsideTheValueKept", "TablesDirectory==/a=b/=\r\n", "@=/a=b/=/", {}, {}},
    {"LastOfRepeatedKeysWins", "TablesDirectory=/1/\r\nTablesDirectory=/2/\r\n", "/2/", {}, {}},
    {"EmptyFile", "", {}, {}, {}},
    {"OtherLinesIgnored", "; remark\r\n\r\nColour=red\r\nTables=/x/\r\n= /y/\r\n", {}, {}, {}},
    {"LineFeedsEndLinesInAFileWithoutCarriageReturns",
     "TablesDirectory=/t/\nWorkingDirectory=/w/\nLogsDirectory=/l/\n", "/t/", "/w/", "/l/"},
    {"LoneLineFeedsBesideACarriageReturnMakeOneLine",
     "TablesDirectory=/t/\nWorkingDirectory=/w/\nLogsDirectory=/l/\r\n",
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
     "@\xA0/\xE9t\xE9/\xFF/",
     {},
     {}},
    // "@" stands for the settings file's folder: relative values are taken
    // beside the file, wherever the program was started.
    {"RelativeValuesLieBesideTheSettingsFile",
     "TablesDirectory=rel/\r\nLogsDirectory=../logs/\r\nWorkingDirectory=./w\r\n", "@rel/", "@./w/",
     "@../logs/"},
    // "~/" is the home folder ("@home/" in the test), as a shell reads it;
    // "~" elsewhere is an ordinary character.
    {"TildeIsTheHomeFolder",
     "TablesDirectory=~/t\r\nWorkingDirectory=~\r\nLogsDirectory=~x/l/~/\r\n", "@home/t/", "@home/",
     "@~x/l/~/"},
    // A value names a folder: names are joined to it, so a missing "/" would
    // look for /home/u/t2rot13.tbl.
    {"UndelimitedValuesGetTheDelimiter",
     "TablesDirectory=/home/u/t2\r\nWorkingDirectory=w\r\nLogsDirectory=/home/u/l2 \r\n",
     "/home/u/t2/", "@w/", "/home/u/l2/"},
};

// Takes the paths and the temporary folder from SettingsTest and adds one row of the table as its
// parameter.
class SettingsRead : public SettingsTest, public ::testing::WithParamInterface<TReadCase> {};

TEST_P(SettingsRead, AppliesTheKeysAndLeavesTheFileUnchanged) {
    const TReadCase& c = GetParam();
    WriteBytes(iniName, c.content);
    // A leading "@" of an expected prefix stands for the test's folder.
    auto expected = [this](const TExpected& value, const char* fallback) {
        // The fallback is joined to the test's folder and so begins with "/", which lets it pass
        // the "@" test unchanged.
        const std::string prefix = value.value_or(dir / fallback);
        return prefix.starts_with("@") ? dir.Path() + prefix.substr(1) : prefix;
    };

    // The home lies inside the test's folder, so a "~/" in a value can be expected as "@home/".
    LoadSettings(exeName, settings, TUserEnvironment{dir / "home", "", ""});

    EXPECT_EQ(settings.TablesDir, expected(c.tables, "Tables/"));
    EXPECT_EQ(settings.WorkingDir, expected(c.working, "Working/"));
    EXPECT_EQ(settings.LogsDir, expected(c.logs, "Logs/"));
    EXPECT_EQ(ReadBytes(iniName), c.content);
    // Even with valid values, reading must not make the default folders.
    EXPECT_FALSE(Exists(dir / "Tables"));
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsRead, ::testing::ValuesIn(kReads),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SettingsTest, MissingProgramFolderIsInvalidFilename) {
    EXPECT_IO_ERROR(LoadSettings(dir / "gone/convertor", settings), 3,
                    ("Cannot write the settings file " + dir.Path() +
                     "gone/convertor.INI: No such file or directory")
                        .c_str());
    EXPECT_FALSE(Exists(dir / "gone"));
    // The defaults are filled in before the file is written, so they are in place even though the
    // load ends with an error.
    EXPECT_EQ(settings.TablesDir, dir / "gone/Tables/");
    EXPECT_EQ(settings.WorkingDir, dir / "gone/Working/");
    EXPECT_EQ(settings.LogsDir, dir / "gone/Logs/");
}

// A path that leads through a plain file gives the same code, 3, as a missing folder. The reason
// at the end of the message tells the two apart.
TEST_F(SettingsTest, ProgramFolderThatIsAFileIsInvalidFilename) {
    WriteBytes(dir / "file", "");
    EXPECT_IO_ERROR(
        LoadSettings(dir / "file/convertor", settings), 3,
        ("Cannot write the settings file " + dir.Path() + "file/convertor.INI: Not a directory")
            .c_str());
}

TEST_F(SettingsTest, FolderWhereTheFileBelongsIsAccessDeniedAndNotReplaced) {
    // A folder under the settings file's name cannot be opened for reading or writing as a file.
    // This is reported as code 5, unlike the code 3 for a path that does not lead anywhere.
    MakeDir(iniName);
    EXPECT_IO_ERROR(LoadSettings(exeName, settings), 5,
                    ("Cannot write the settings file " + iniName + ": Is a directory").c_str());
    EXPECT_EQ(settings.TablesDir, dir / "Tables/");
    EXPECT_FALSE(Exists(dir / "Tables"));
}

TEST_F(SettingsTest, NamedPipeWhereTheFileBelongsIsAccessDeniedWithoutWaiting) {
    ASSERT_EQ(mkfifo(iniName.c_str(), 0600), 0);
    // Opening a pipe for reading normally waits until someone opens it for writing. The watchdog
    // bounds that wait to five seconds, so a load that blocks fails the test instead of hanging
    // the run.
    TPipeWatchdog watchdog(iniName, std::chrono::seconds(5));

    EXPECT_IO_ERROR(LoadSettings(exeName, settings), 5,
                    ("Cannot read the settings file " + iniName + ": not a regular file").c_str());

    EXPECT_FALSE(watchdog.Fired()) << "the reading waited for a writer of the pipe";
    EXPECT_EQ(settings.TablesDir, dir / "Tables/");
    // The pipe must still be a pipe: the load may not replace what it finds with a file of
    // defaults.
    struct stat info {};
    ASSERT_EQ(stat(iniName.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(SettingsTest, ASettingsFileThatIsADeviceOrALinkLoopIsNamedWithTheReason) {
    // The device is reached through a link, so the check has to look at the link's target. Reading
    // it as text would never come to an end.
    ASSERT_EQ(symlink("/dev/zero", iniName.c_str()), 0);
    EXPECT_IO_ERROR(LoadSettings(exeName, settings), 5,
                    ("Cannot read the settings file " + iniName + ": not a regular file").c_str());

    ASSERT_EQ(std::remove(iniName.c_str()), 0);
    // A link that points to itself can be created, but opening it fails. It is reported by the
    // writing step and not by the reading one, hence the other wording of the message.
    ASSERT_EQ(symlink(iniName.c_str(), iniName.c_str()), 0);
    try {
        LoadSettings(exeName, settings);
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot write the settings file " + iniName +
                                                 ": Too many levels of symbolic links");
    }
    EXPECT_FALSE(Exists(dir / "Tables"));
}

// A NUL byte would cut every name made from the value where it stands: the
// logs' names would all be the same cut name, and a folder nobody named
// would be made.
TEST_F(SettingsTest, ANulByteInAValueIsAnErrorNamingTheKey) {
    // The length 8 is given because a string built from the bare literal would end at the NUL. It
    // counts l, o, NUL, g, s, "/", CR and LF.
    WriteBytes(iniName, std::string("TablesDirectory=/t/\r\nLogsDirectory=") + dir.Path() +
                            std::string("lo\0gs/\r\n", 8));

    try {
        LoadSettings(exeName, settings);
        ADD_FAILURE() << "no error";
    } catch (const ESettingsValueError& error) {
        EXPECT_EQ(
            std::string(error.what()),
            "Cannot use the settings file " + iniName +
                ": the value of LogsDirectory holds a NUL byte, which no folder name can hold");
    }
    // The lines are applied in turn, so the valid value before the bad one is already in force,
    // while LogsDir keeps its default.
    EXPECT_EQ(settings.TablesDir, "/t/");
    EXPECT_EQ(settings.LogsDir, dir / "Logs/");
    EXPECT_FALSE(Exists(dir / "lo"));
}

TEST_F(SettingsTest, ATildeWithoutAKnownHomeIsAnErrorNamingTheKey) {
    WriteBytes(iniName, "WorkingDirectory=~/w\r\n");
    try {
        // An empty home leaves nothing to put in place of the "~". The load has to stop instead of
        // making a folder that is really named "~" beside the settings file.
        LoadSettings(exeName, settings, TUserEnvironment{"", "", ""});
        ADD_FAILURE() << "no error";
    } catch (const ESettingsValueError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot use the settings file " + iniName +
                      ": the value of WorkingDirectory begins with ~, and no home folder is "
                      "known (HOME)");
    }
}

// A program folder whose name the settings file could not give back.
struct TUnwritableFolderCase {
    const char* name;
    // A string and not a char, so that it can be joined into the folder's name. The row's cause is
    // the end of the expected message.
    const char* character;
    const char* cause;
};

const TUnwritableFolderCase kUnwritableFolders[] = {
    {"CtrlZ", "\x1A", "a Ctrl-Z, which ends the text of a text file"},
    {"CarriageReturn", "\r", "a carriage return, which ends a line of a text file"},
    {"LineFeed", "\n", "a line feed, which other programs take for a line end"},
};

void PrintTo(const TUnwritableFolderCase& row, std::ostream* out) {
    *out << row.name;
}

class UnwritableProgramFolder : public SettingsTest,
                                public ::testing::WithParamInterface<TUnwritableFolderCase> {};

TEST_P(UnwritableProgramFolder, IsRefusedWithItsCauseAndNoFileIsWritten) {
    // The character stands in the middle, as in "a\nb/", so a name cut at it would be "a". The
    // last expectation looks for exactly that.
    const std::string programDir = dir / ("a" + std::string(GetParam().character) + "b/");
    MakeDir(programDir);

    try {
        LoadSettings(programDir + "convertor", settings);
        ADD_FAILURE() << "no error";
    } catch (const ESettingsValueError& error) {
        // The folder reported is the default Tables folder, the first of the three values to be
        // written. Its name goes through LoggedName, as the message shows it in that form and not
        // as raw bytes.
        EXPECT_EQ(std::string(error.what()), "The settings file cannot be written: the folder " +
                                                 LoggedName(programDir) + "Tables/ holds " +
                                                 GetParam().cause);
    }

    // The values are checked before the file is opened, so a refusal leaves no incomplete settings
    // file that a later start would read.
    EXPECT_FALSE(Exists(programDir + "convertor.INI"));
    EXPECT_FALSE(Exists(dir / "a"));
}

INSTANTIATE_TEST_SUITE_P(Folders, UnwritableProgramFolder, ::testing::ValuesIn(kUnwritableFolders),
                         [](const auto& row) { return std::string(row.param.name); });

// Reading trims blanks, tabs and other control characters at both ends of a value, so a folder
// that begins or ends with one would come back changed. Inside a value they survive, which is why
// "/a b/\t/" and "/\xE9\x01/" pass. Ctrl-Z, CR and LF are refused wherever they stand, as they end
// the text or a line.
TEST(CheckSettingsValue, RefusesWhatReadingWouldNotGiveBack) {
    for (const char* readable : {"/opt/conv/Tables/", "/a b/\t/", "rel", "", "/\xE9\x01/"})
        EXPECT_NO_THROW(CheckSettingsValue(readable)) << readable;
    // One literal is split in two because a hexadecimal escape takes in every hex digit after it,
    // and the "b" would become part of the character.
    for (const char* unreadable : {" /opt/", "/opt/ ", "\t/opt/", "/opt/\x01",
                                   "/a\x1A"
                                   "b/",
                                   "/a\rb/", "/a\nb/"})
        EXPECT_THROW(CheckSettingsValue(unreadable), ESettingsValueError) << unreadable;
}

} // namespace
