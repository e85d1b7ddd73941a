// Where the settings are found at start: beside the executable (portable
// mode) or in the user's XDG folders (installed mode), with the installed
// sample tables copied into a tables folder when it is first made.
#include "session/SettingsStart.h"

#include "runtime/FileSystem.h"
#include "session/Clock.h"
#include "session/SampleTables.h"
#include "session/SessionLog.h"

#include "Files.h"
#include "IoErrorAssert.h"
#include "TempDir.h"
#include "Unprivileged.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Every entry of the folder prefix `folder`, sorted.
std::vector<std::string> Entries(const std::string& folder) {
    // The folder must end in "/", or the pattern would match names beginning with the folder's own
    // name. Sorting makes the result comparable with a literal list, whatever order the file
    // system lists the entries in.
    std::vector<std::string> names = FindFiles(folder + "*");
    std::sort(names.begin(), names.end());
    return names;
}

// The exact bytes a first start writes for these settings: three keys in this order, each line
// ended by CR LF. Comparing them with the file shows that the file and the filled settings agree.
std::string Lines(const TSettings& settings) {
    return "TablesDirectory=" + settings.TablesDir + "\r\nWorkingDirectory=" + settings.WorkingDir +
           "\r\nLogsDirectory=" + settings.LogsDir + "\r\n";
}

// Runs the test's remaining lines inside `folder` as the current folder.
class TCurrentFolder {
public:
    // The old folder is read in the initialiser, before the body changes it. getcwd with a null
    // buffer allocates the text with malloc, so this object owns it.
    explicit TCurrentFolder(const std::string& folder) : m_Saved(getcwd(nullptr, 0)) {
        EXPECT_EQ(chdir(folder.c_str()), 0);
    }
    // Tests declare this object after the TTempDir it enters, so it is destroyed first and the
    // process has left the temporary folder before that folder's own object goes.
    ~TCurrentFolder() {
        EXPECT_EQ(chdir(m_Saved), 0);
        std::free(m_Saved);
    }

private:
    char* m_Saved;
};

// The decision.

TEST(PortableMode, ASettingsFileBesideOrAWritableFolderIsPortable) {
    TTempDir dir;
    // No settings file stands there yet, so this answer rests on the folder being writable.
    EXPECT_TRUE(PortableMode(dir.Path(), "convertor.INI"));
    WriteBytes(dir / "convertor.INI", "");
    EXPECT_TRUE(PortableMode(dir.Path(), "convertor.INI"));
    EXPECT_FALSE(PortableMode(dir / "missing/", "convertor.INI"));
    // A plain file named with a trailing "/" is no folder, so it must not count as a writable
    // place.
    WriteBytes(dir / "file", "");
    EXPECT_FALSE(PortableMode(dir / "file/", "convertor.INI"));
}

// A user who may not write the program folder: the test drops to the user
// "nobody" in a child process, as root may write everywhere.
void ExitWithModeAsAnotherUser(const std::string& programFolder) {
    // The exit code carries the answer out of the child: 1 for portable, 2 for installed, 3 when
    // the user could not be changed. As 3 matches neither expectation, a failed change of user
    // shows as a test failure and not as a mode. _Exit ends the child without running exit
    // handlers or static destructors.
    if (!BecomeNobody())
        std::_Exit(3);
    std::_Exit(PortableMode(programFolder, "convertor.INI") ? 1 : 2);
}

TEST(PortableModeDeathTest, AFolderTheUserMayNotWriteIsInstalledUnlessTheFileStandsThere) {
    TTempDir dir;
    const std::string bin = dir / "bin/";
    MakeDir(bin);
    // The other user must be able to pass through the outer folder to reach bin. Otherwise the
    // settings file written below could not be found, and the second expectation would fail for
    // the wrong reason.
    ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
    // Readable and searchable but without write permission, so the folder alone cannot make the
    // mode portable.
    ASSERT_EQ(chmod(bin.c_str(), 0555), 0);

    EXPECT_EXIT(ExitWithModeAsAnotherUser(bin), testing::ExitedWithCode(2), "");
    WriteBytes(bin + "convertor.INI", "");
    EXPECT_EXIT(ExitWithModeAsAnotherUser(bin), testing::ExitedWithCode(1), "");
}

// An installed layout, <prefix>/bin/ beside <prefix>/share/korvantile-convertor/,
// is installed mode for everyone; other writable folders stay portable.
struct TLayoutCase {
    const char* name;
    const char* programFolder;
    // Relative to the test's folder, like programFolder. An empty string makes no shared folder,
    // as in the BuildTree row.
    const char* sharedFolder;
    bool settingsBeside;
    bool portable;
};

// GoogleTest calls this to show the parameter. Without it the struct would be printed as raw
// bytes, pointers included.
void PrintTo(const TLayoutCase& layoutCase, std::ostream* out) {
    *out << layoutCase.name;
}

class PortableModeLayout : public testing::TestWithParam<TLayoutCase> {
protected:
    void SetUp() override {
        MakeDir(dir / GetParam().programFolder);
        if (*GetParam().sharedFolder != '\0')
            MakeDir(dir / GetParam().sharedFolder);
        // The division binds before the plus, so the file name is appended to the joined folder,
        // and this needs the "/" at the end of programFolder.
        if (GetParam().settingsBeside)
            WriteBytes(dir / GetParam().programFolder + "convertor.INI", "");
    }
    TTempDir dir;
};

TEST_P(PortableModeLayout, DecidesByTheLayoutWhenTheFolderMayBeWritten) {
    const std::string programFolder = dir / GetParam().programFolder;
    // An unwritable folder would give installed mode by itself, and the rows that expect false
    // would pass without the layout being looked at.
    ASSERT_EQ(access(programFolder.c_str(), W_OK), 0) << "the test's folder must be writable";

    EXPECT_EQ(PortableMode(programFolder, "convertor.INI"), GetParam().portable);
}

// The layout counts when the program folder is named bin and its sibling share holds the program's
// own folder. "usr/bin/" with "usr/share/korvantile-convertor/" is installed, while "usr/tools/"
// with the same shared folder, or "usr/bin/" with "usr/share/other/", stays portable. A settings
// file beside the program outweighs the layout.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortableModeLayout,
    testing::Values(
        TLayoutCase{"InstalledLayout", "usr/bin/", "usr/share/korvantile-convertor/", false, false},
        TLayoutCase{"HomeInstall", "home/.local/bin/", "home/.local/share/korvantile-convertor/",
                    false, false},
        TLayoutCase{"SettingsBesideAnInstalledLayout", "usr/bin/",
                    "usr/share/korvantile-convertor/", true, true},
        TLayoutCase{"BinWithoutTheSharedFolder", "usr/bin/", "usr/share/other/", false, true},
        TLayoutCase{"SharedFolderBesideAnotherFolder", "usr/tools/",
                    "usr/share/korvantile-convertor/", false, true},
        TLayoutCase{"BuildTree", "build/run/src/", "", false, true}),
    [](const testing::TestParamInfo<TLayoutCase>& param) { return std::string(param.param.name); });

TEST(PortableModeDeathTest, AnInstalledLayoutIsInstalledForAnotherUserThatMayWriteIt) {
    TTempDir dir;
    const std::string bin = dir / "bin/";
    MakeDir(bin);
    MakeDir(dir / "share/korvantile-convertor");
    ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
    // Everyone may write this folder, so exit code 2 can come from the layout alone and not from
    // missing permission.
    ASSERT_EQ(chmod(bin.c_str(), 0777), 0);

    EXPECT_EXIT(ExitWithModeAsAnotherUser(bin), testing::ExitedWithCode(2), "");
}

// Portable mode.

TEST(PortableStart, IsTheStartBesideTheExecutableAndLeavesTheHomeAlone) {
    TTempDir dir;
    // The home exists and is empty, so anything the start put there would show in the last
    // expectation.
    MakeDir(dir / "home");
    TSettings settings;

    const TSettingsPlace place =
        StartSettings(dir.Path(), "convertor.INI", {dir / "home", "", ""}, settings);

    EXPECT_FALSE(place.installed);
    EXPECT_EQ(place.fileName, dir / "convertor.INI");
    EXPECT_EQ(settings.TablesDir, dir / "Tables/");
    EXPECT_EQ(settings.WorkingDir, dir / "Working/");
    EXPECT_EQ(settings.LogsDir, dir / "Logs/");
    EXPECT_EQ(ReadBytes(place.fileName), Lines(settings));
    EXPECT_TRUE(Exists(dir / "Working"));
    EXPECT_TRUE(Entries(dir / "Tables/").empty()) << "portable mode copies no tables";
    EXPECT_TRUE(Entries(dir / "home/").empty());
}

TEST(PortableStart, AnotherFrontEndReadsTheWindowsSettingsFile) {
    TTempDir dir;
    WriteBytes(dir / "convertor.INI", "TablesDirectory=" + dir.Path() + "mine/\r\n");
    TSettings settings;

    // The value is taken from the convertor.INI written above, although the caller passes
    // kSharedSettingsName. The environment can stay empty, since portable mode with an absolute
    // folder needs no home.
    StartSettings(dir.Path(), std::string(kSharedSettingsName), {}, settings);

    EXPECT_EQ(settings.TablesDir, dir / "mine/");
    EXPECT_TRUE(Exists(dir / "mine"));
}

// Installed mode: the program folder <prefix>/bin/ is missing, which no user
// may write, and the sample tables lie under <prefix>/share/.
class InstalledStart : public testing::Test {
protected:
    // Two tables and one other file: the README is there to show that the copying picks the .tbl
    // files and does not take the whole folder.
    void SetUp() override {
        MakeDir(home);
        MakeDir(samplesDir);
        WriteBytes(samplesDir + "lower.tbl", "Upper to lower\r\n65 97\r\n");
        WriteBytes(samplesDir + "upper.tbl", "Lower to upper\r\n97 65\r\n");
        WriteBytes(samplesDir + "README", "not a table");
    }

    std::string ConfigDir() const { return home + "/.config/korvantile-convertor/"; }
    std::string DataDir() const { return home + "/.local/share/korvantile-convertor/"; }
    // The result goes to two places: the returned place names the settings file, and the fixture's
    // settings receive the folders. Tests may change environment first, as it is read at each
    // call.
    TSettingsPlace Start() {
        return StartSettings(programFolder, "convertor.INI", environment, settings);
    }

    // Members are initialised in the order of declaration, so dir must stay above the paths built
    // from it, and home above environment.
    TTempDir dir;
    const std::string programFolder = dir / "usr/bin/";
    const std::string samplesDir = dir / "usr/share/korvantile-convertor/tables/";
    const std::string home = dir / "home/ann";
    // The two empty strings are the XDG config and data folders. Left empty, they fall back to
    // .config and .local/share under the home, which is what ConfigDir() and DataDir() spell out.
    TUserEnvironment environment{home, "", ""};
    TSettings settings;
};

TEST_F(InstalledStart, FirstStartWritesTheSettingsAndCopiesTheSampleTables) {
    const TSettingsPlace place = Start();

    EXPECT_TRUE(place.installed);
    EXPECT_EQ(place.fileName, ConfigDir() + "convertor.INI");
    EXPECT_EQ(settings.TablesDir, DataDir() + "Tables/");
    EXPECT_EQ(settings.WorkingDir, home + "/");
    EXPECT_EQ(settings.LogsDir, DataDir() + "Logs/");
    EXPECT_EQ(ReadBytes(place.fileName), Lines(settings));
    EXPECT_TRUE(Exists(DataDir() + "Logs"));
    EXPECT_EQ(Entries(settings.TablesDir), (std::vector<std::string>{"lower.tbl", "upper.tbl"}));
    EXPECT_EQ(ReadBytes(settings.TablesDir + "lower.tbl"), ReadBytes(samplesDir + "lower.tbl"));
    // An installed start must not create the program folder on its way to deciding the mode.
    EXPECT_FALSE(Exists(programFolder));
    struct stat info {};
    // The settings folder is made for the user alone, with no access for group or others.
    ASSERT_EQ(stat(ConfigDir().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(InstalledStart, LaterStartReadsTheFileAndLeavesATablesFolderWithATableAlone) {
    Start();
    const std::string written = ReadBytes(ConfigDir() + "convertor.INI");
    // One table stays behind, so the folder is neither missing nor empty when the second start
    // looks at it.
    std::remove((settings.TablesDir + "lower.tbl").c_str());
    // A fresh object, so its folders can only come from the second start and not from what the
    // first left in settings.
    TSettings again;

    StartSettings(programFolder, "convertor.INI", environment, again);

    EXPECT_EQ(ReadBytes(ConfigDir() + "convertor.INI"), written);
    EXPECT_EQ(again.TablesDir, settings.TablesDir);
    EXPECT_EQ(Entries(settings.TablesDir), std::vector<std::string>{"upper.tbl"});
}

TEST_F(InstalledStart, AMissingTablesFolderThatTheSettingsNameIsMadeAndFilled) {
    MakeDir(ConfigDir());
    // The value has no "/" at its end and names a folder whose parent is missing as well. The
    // start has to make both levels, and the setting comes back with the delimiter added.
    WriteBytes(ConfigDir() + "convertor.INI", "TablesDirectory=" + dir.Path() + "mine/new\r\n");

    Start();

    EXPECT_EQ(settings.TablesDir, dir / "mine/new/");
    EXPECT_EQ(Entries(dir / "mine/new/"), (std::vector<std::string>{"lower.tbl", "upper.tbl"}));
}

TEST_F(InstalledStart, AnExistingTablesFolderIsLeftAsTheUserKeepsIt) {
    MakeDir(ConfigDir());
    WriteBytes(ConfigDir() + "convertor.INI", "TablesDirectory=" + dir.Path() + "mine/\r\n");
    // The folder exists but holds no table. Its existence is what counts: filling it because no
    // .tbl was found would put files into a folder that the user keeps for something else.
    MakeDir(dir / "mine/notes");

    Start();

    EXPECT_EQ(Entries(dir / "mine/"), std::vector<std::string>{"notes"});
}

TEST_F(InstalledStart, TablesTheUserDeletedAllDoNotComeBack) {
    Start();
    // Entries returns a finished list that lives through the loop, so deleting files does not
    // disturb the walk over their names.
    for (const std::string& name : Entries(settings.TablesDir))
        ASSERT_EQ(std::remove((settings.TablesDir + name).c_str()), 0);
    TSettings again;

    StartSettings(programFolder, "convertor.INI", environment, again);

    EXPECT_TRUE(Exists(again.TablesDir));
    EXPECT_TRUE(Entries(again.TablesDir).empty());
}

TEST_F(InstalledStart, AbsoluteXdgFoldersAreUsedAndRelativeOnesIgnored) {
    // One folder is given without a final "/" and one with it. Both must come out with a single
    // delimiter before the program's own folder.
    environment = {home, dir / "config", dir / "data/"};
    EXPECT_EQ(Start().fileName, dir / "config/korvantile-convertor/convertor.INI");
    EXPECT_EQ(settings.TablesDir, dir / "data/korvantile-convertor/Tables/");

    // The second half runs inside an empty folder, because a relative "config" or "data" taken
    // literally would be made in the current folder. The last expectation would then find it.
    TTempDir current;
    TCurrentFolder inside(current.Path());
    environment = {home, "config", "data"};
    EXPECT_EQ(Start().fileName, ConfigDir() + "convertor.INI");
    EXPECT_EQ(settings.LogsDir, DataDir() + "Logs/");
    EXPECT_TRUE(Entries(current.Path()).empty());
}

TEST_F(InstalledStart, WithoutInstalledSamplesTheTablesFolderStaysEmpty) {
    // The samples folder itself remains and still holds the README, so the case is a folder
    // without tables and not a missing folder.
    std::remove((samplesDir + "lower.tbl").c_str());
    std::remove((samplesDir + "upper.tbl").c_str());

    Start();

    EXPECT_TRUE(Exists(settings.TablesDir));
    EXPECT_TRUE(Entries(settings.TablesDir).empty());
}

TEST_F(InstalledStart, ASampleThatCannotBeCopiedIsAnErrorAndLeavesNoPart) {
    // The name matches the samples' extension, but a named pipe is not a regular file. It stands
    // for a sample that cannot be read as a table, and the start has to report it as error 5.
    ASSERT_EQ(mkfifo((samplesDir + "pipe.tbl").c_str(), 0644), 0);

    EXPECT_IO_ERROR(Start(), 5, "File access denied");

    // The order in which the samples are copied is not fixed, so the check accepts the two
    // ordinary tables as present or absent and refuses every other name, such as a half-written
    // copy.
    const std::vector<std::string> copied = Entries(DataDir() + "Tables/");
    EXPECT_EQ(std::count(copied.begin(), copied.end(), "pipe.tbl"), 0);
    for (const std::string& name : copied)
        EXPECT_TRUE(name == "lower.tbl" || name == "upper.tbl") << name;
}

struct THomeCase {
    const char* name;
    const char* home;
};

void PrintTo(const THomeCase& homeCase, std::ostream* out) {
    *out << homeCase.name;
}

// InstalledStart is already a test fixture, so the parameter is added through WithParamInterface.
// TestWithParam would bring in a second testing::Test base.
class InstalledStartWithoutHome : public InstalledStart,
                                  public testing::WithParamInterface<THomeCase> {};

TEST_P(InstalledStartWithoutHome, IsAnInvalidFilenameAndWritesNothing) {
    TTempDir current;
    // A relative home would be resolved against the current folder, so the test moves to an empty
    // one where a stray folder can be seen.
    TCurrentFolder inside(current.Path());
    environment = {GetParam().home, "", ""};
    // Taken before the start, as the fixture has already put its own folders there. The comparison
    // afterwards shows that nothing was added.
    const std::vector<std::string> before = Entries(dir.Path());

    EXPECT_IO_ERROR(Start(), 3, "Invalid filename");

    EXPECT_EQ(Entries(dir.Path()), before);
    EXPECT_TRUE(Entries(home + "/").empty());
    EXPECT_TRUE(Entries(current.Path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, InstalledStartWithoutHome,
                         testing::Values(THomeCase{"UnsetAndNoAccountHome", ""},
                                         THomeCase{"Relative", "ann"},
                                         THomeCase{"Dotted", "./home/ann"}),
                         [](const testing::TestParamInfo<THomeCase>& param) {
                             return std::string(param.param.name);
                         });

// The fourth value is the account's home and is consulted when the first is empty. The settings
// then lie in the same places as with a home given by the environment.
TEST_F(InstalledStart, WithoutHomeTheAccountsHomeIsUsed) {
    environment = {"", "", "", home};

    EXPECT_EQ(Start().fileName, ConfigDir() + "convertor.INI");
    EXPECT_EQ(settings.WorkingDir, home + "/");
    EXPECT_EQ(Entries(settings.TablesDir), (std::vector<std::string>{"lower.tbl", "upper.tbl"}));
}

// The fallback is for an empty home. "ann" is set but not absolute, so it is refused with error 3
// even though a usable account home is at hand.
TEST_F(InstalledStart, ARelativeHomeIsNotReplacedByTheAccountsHome) {
    environment = {"ann", "", "", home};

    EXPECT_IO_ERROR(Start(), 3, "Invalid filename");
    EXPECT_TRUE(Entries(home + "/").empty());
}

TEST_F(InstalledStart, AMissingHomeIsNamedAndNotMade) {
    // Both XDG folders are absolute and could be made without the home. The missing home is still
    // refused, and before either of them is made, so no half-made installation is left.
    environment = {dir / "gone", dir / "config", dir / "data"};

    EXPECT_IO_ERROR(
        Start(), 2,
        ("Cannot use the folder " + dir.Path() + "gone/: No such file or directory").c_str());

    EXPECT_FALSE(Exists(dir / "gone"));
    EXPECT_FALSE(Exists(dir / "config"));
}

TEST_F(InstalledStart, AConfigFolderThatCannotBeMadeIsAnErrorNamingIt) {
    WriteBytes(dir / "file", "");
    // A plain file stands where the folder should be, so nothing can be made below it. The message
    // names that file, the level that failed, and not the deeper folder that was wanted.
    environment.configHome = dir / "file";

    EXPECT_IO_ERROR(Start(), 3,
                    ("Cannot make the folder " + dir.Path() + "file: Not a directory").c_str());

    // The config folder is dealt with before the data folder, so this failure leaves no data
    // folder behind.
    EXPECT_FALSE(Exists(DataDir()));
}

TEST_F(InstalledStart, ADataFolderThatCannotBeMadeIsAnErrorBeforeTheSettingsAreWritten) {
    WriteBytes(dir / "file", "");
    environment.dataHome = dir / "file/data";

    EXPECT_IO_ERROR(Start(), 3,
                    ("Cannot make the folder " + dir.Path() + "file: Not a directory").c_str());

    // The settings file is written after the data folder has been made. A start that fails here
    // leaves no file, and the next one is again a first start that writes the defaults.
    EXPECT_FALSE(Exists(ConfigDir() + "convertor.INI"));
}

// A home that the user may not write, as for a service user whose home is
// root's: the child process drops to the user "nobody", as root may write
// everywhere, and exits with the error's code after printing its message.
void ExitWithStartErrorAsAnotherUser(const std::string& programFolder,
                                     const TUserEnvironment& environment) {
    // 99 and 98 are kept apart from the error codes the tests expect: 99 means the user could not
    // be changed, 98 an exception of another kind, and 0 a start that succeeded.
    if (!BecomeNobody())
        std::_Exit(99);
    try {
        TSettings settings;
        StartSettings(programFolder, "convertor.INI", environment, settings);
    } catch (const EInOutError& error) {
        // EXPECT_EXIT matches its pattern against the child's standard error, so the message has
        // to be printed there before the child ends.
        std::fprintf(stderr, "%s\n", error.what());
        std::_Exit(error.Code());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        std::_Exit(98);
    }
    std::_Exit(0);
}

TEST_F(InstalledStart, AFillingThatFailsLeavesNoTablesFolderAndNoScratch) {
    ASSERT_EQ(mkfifo((samplesDir + "pipe.tbl").c_str(), 0644), 0);

    EXPECT_THROW(Start(), EInOutError);

    EXPECT_FALSE(Exists(DataDir() + "Tables"));
    // The tables are gathered under a scratch name containing ".Tables" beside the final folder.
    // After a failure neither may remain: a partly filled Tables folder would count as existing at
    // the next start and never be completed.
    for (const std::string& name : Entries(DataDir()))
        EXPECT_EQ(name.find(".Tables"), std::string::npos) << name;
}

TEST_F(InstalledStart, ATablesFolderMadeMeanwhileByAnotherStartIsKept) {
    // The entry makes Tables exist and be non-empty, as if another start had finished first. The
    // direct call below then meets the folder at the point where it wants to put its own in place.
    MakeDir(DataDir() + "Tables/mine.tbl");

    MakeSampleTablesFolder(samplesDir, DataDir() + "Tables/");

    EXPECT_EQ(Entries(DataDir() + "Tables/"), std::vector<std::string>{"mine.tbl"});
    // The losing call also has to clear away its scratch folder, so Tables is the one entry left.
    EXPECT_EQ(Entries(DataDir()), std::vector<std::string>{"Tables"});
}

TEST_F(InstalledStart, SampleTablesTakeTheUsualModes) {
    // With this mask a file asked for with 0666 becomes 0640 and a folder asked for with 0777
    // becomes 0750. Tables left with the owner-only modes of temporary files, 0600 and 0700, would
    // fail here.
    const mode_t saved = umask(027);
    Start();
    // The mask belongs to the whole process, so it is put back before the assertions, which may
    // leave the test early.
    umask(saved);

    struct stat info {};
    ASSERT_EQ(stat((settings.TablesDir + "lower.tbl").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    ASSERT_EQ(stat(settings.TablesDir.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0750u);
}

TEST_F(InstalledStart, AHomeThatCannotBeWrittenIsNamedWithTheReason) {
    // The outer folders stay open to everyone so that the other user can reach the home. The
    // refusal then comes from the home's own mode, 0555, when .config is to be made in it.
    ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
    ASSERT_EQ(chmod((dir / "home").c_str(), 0755), 0);
    ASSERT_EQ(chmod(home.c_str(), 0555), 0);

    EXPECT_EXIT(ExitWithStartErrorAsAnotherUser(programFolder, environment),
                testing::ExitedWithCode(5),
                "Cannot make the folder .*/home/ann/\\.config: Permission denied");
    EXPECT_FALSE(Exists(home + "/.config"));
}

TEST_F(InstalledStart, TwoStartsAtOnceShareTheTablesAndKeepTheirOwnLogs) {
    TSystemClock clock;
    std::string logNames[2];
    std::string errors[2];
    std::vector<std::string> listed[2];
    // Each thread writes only to the array elements of its own index, and the test reads them
    // after both joins, so no lock is needed. The settings are local to each call for the same
    // reason.
    auto startOne = [&](int which) {
        try {
            TSettings own;
            StartSettings(programFolder, "convertor.INI", environment, own);
            TSessionLog log(own.LogsDir, clock);
            log.StartSessionLog();
            listed[which] = FindFiles(own.TablesDir + "*.tbl");
            log.LogTableList(listed[which]);
            logNames[which] = log.LogFileName();
        } catch (const std::exception& error) {
            errors[which] = error.what();
        }
    };
    std::thread first(startOne, 0);
    std::thread second(startOne, 1);
    first.join();
    second.join();

    EXPECT_EQ(errors[0], "");
    EXPECT_EQ(errors[1], "");
    // Both starts look for the next free number in the same logs folder. Equal names would mean
    // that two sessions write into one log.
    EXPECT_NE(logNames[0], logNames[1]);
    EXPECT_EQ(Entries(DataDir() + "Logs/").size(), 2u);
    EXPECT_EQ(Entries(DataDir() + "Tables/"), (std::vector<std::string>{"lower.tbl", "upper.tbl"}));
    // Each start lists the samples whole, whichever of them made the folder.
    for (const std::vector<std::string>& names : listed)
        EXPECT_EQ(names, (std::vector<std::string>{"lower.tbl", "upper.tbl"}));
}

} // namespace
