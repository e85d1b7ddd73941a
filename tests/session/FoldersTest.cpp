// Making the three folders of the settings, parents first.
#include "session/Folders.h"
#include "session/Settings.h"

#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <latch>
#include <ostream>
#include <sched.h>
#include <string>
#include <thread>

namespace {

// Runs a test in `folder` as the current folder of the process, and goes
// back where it was afterwards.
class TCurrentFolder {
public:
    explicit TCurrentFolder(const std::string& folder)
        : m_Previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~TCurrentFolder() { std::filesystem::current_path(m_Previous); }
    TCurrentFolder(const TCurrentFolder&) = delete;
    TCurrentFolder& operator=(const TCurrentFolder&) = delete;

private:
    std::filesystem::path m_Previous;
};

void ExpectUnableToCreate(const TSettings& settings, const std::string& message) {
    try {
        MakeFolders(settings);
        ADD_FAILURE() << "no error";
    } catch (const ECreateDirectoryError& error) {
        EXPECT_EQ(std::string(error.what()), message);
    }
}

// The message of the folder that MakeFolders could not make.
std::string FolderError(const TSettings& settings) {
    try {
        MakeFolders(settings);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

class FoldersTest : public ::testing::Test {
protected:
    TTempDir dir;
};

TEST_F(FoldersTest, MakesMissingParentsOutermostFirst) {
    const TSettings settings{dir / "a/b/c/", dir / "w", dir / "l1/l2//"};

    MakeFolders(settings);

    EXPECT_TRUE(Exists(dir / "a/b/c"));
    EXPECT_TRUE(Exists(dir / "w"));
    // Only one trailing delimiter is taken off: the rest names the same folder
    // as its parent part, which ends the making there.
    EXPECT_FALSE(Exists(dir / "l1"));
}

TEST_F(FoldersTest, ExistingFoldersAreLeftAlone) {
    MakeDir(dir / "t");
    WriteBytes(dir / "t/keep", "x");
    MakeFolders({dir / "t/", dir / "t/", dir / "t/"});
    EXPECT_EQ(ReadBytes(dir / "t/keep"), "x");
}

TEST_F(FoldersTest, EmptyLogsPrefixFailsAfterTheFirstTwoFolders) {
    ExpectUnableToCreate({dir / "Tables/", dir / "Working/", ""},
                         "Cannot make the folder of LogsDirectory: its value is empty");
    EXPECT_TRUE(Exists(dir / "Tables"));
    EXPECT_TRUE(Exists(dir / "Working"));
}

TEST_F(FoldersTest, EmptyTablesPrefixFailsBeforeAnyFolder) {
    ExpectUnableToCreate({"", dir / "Working/", dir / "Logs/"},
                         "Cannot make the folder of TablesDirectory: its value is empty");
    EXPECT_FALSE(Exists(dir / "Working"));
    EXPECT_FALSE(Exists(dir / "Logs"));
}

// A folder that cannot be made is told with its key and the system's reason
// at once, rather than as a log that cannot be made or no tables later.
TEST_F(FoldersTest, FolderThatCannotBeMadeIsNamedWithItsKeyAndReason) {
    WriteBytes(dir / "file", "");

    EXPECT_EQ(FolderError({dir / "Tables/", dir / "file/Working/", dir / "Logs/"}),
              "Cannot make the folder " + dir.Path() +
                  "file/Working/ of WorkingDirectory: Not a directory");

    EXPECT_FALSE(MakeFolder(dir / "file/Tables/"));
    EXPECT_EQ(ReadBytes(dir / "file"), "");
    EXPECT_TRUE(Exists(dir / "Tables"));
    EXPECT_FALSE(Exists(dir / "Logs"));
}

TEST_F(FoldersTest, RelativeNameWithoutFolderPartFails) {
    TCurrentFolder current(dir.Path());
    ExpectUnableToCreate({"Tables/", "Working/", "Logs/"},
                         "Cannot make the folder Tables/ of TablesDirectory: a relative name "
                         "needs a folder before it");
    ExpectUnableToCreate({"Logs/sub/", "Working/", "Logs/"},
                         "Cannot make the folder Logs/sub/ of TablesDirectory: a relative name "
                         "needs a folder before it");
    EXPECT_FALSE(Exists(dir / "Logs"));
}

TEST_F(FoldersTest, RelativeNamesWithAFolderPartAreMade) {
    MakeDir(dir / "sub");
    TCurrentFolder current(dir.Path() + "sub");

    MakeFolders({"./Tables/", "../Working/", "./Logs/deep/"});

    EXPECT_TRUE(Exists(dir / "sub/Tables"));
    EXPECT_TRUE(Exists(dir / "Working"));
    EXPECT_TRUE(Exists(dir / "sub/Logs/deep"));
}

TEST_F(FoldersTest, OnlyTheRootFolderIsSkipped) {
    for (const char* root : {"/", "//"})
        EXPECT_TRUE(MakeFolder(root)) << root;
    // Short relative names follow the rule of every relative name: with no
    // folder part before the outermost missing folder they cannot be tried.
    TCurrentFolder current(dir.Path());
    for (const char* name : {"ab/", "ab", "a", "a/b/"})
        EXPECT_THROW(MakeFolder(name), ECreateDirectoryError) << name;
    EXPECT_TRUE(MakeFolder("./ab/"));
    EXPECT_TRUE(MakeFolder("./ab/c/"));
    EXPECT_TRUE(Exists(dir / "ab/c"));
    MakeDir(dir / "x");
    EXPECT_TRUE(MakeFolder("x/y/"));
    EXPECT_TRUE(Exists(dir / "x/y"));
}

// Runs `make` in a child process whose root folder is `root`, so that folders
// right under "/" can be made without touching the machine's own root; the
// child's exit status, or -1 when the child could not change its root.
int StatusInRoot(const std::string& root, bool (*make)()) {
    const pid_t child = fork();
    if (child == 0) {
        // Without root's rights a user namespace of its own lets the child
        // change its root.
        if (geteuid() != 0 && unshare(CLONE_NEWUSER) != 0)
            _exit(100);
        if (chroot(root.c_str()) != 0 || chdir("/") != 0)
            _exit(100);
        _exit(make() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -2;
    return WEXITSTATUS(status) == 100 ? -1 : WEXITSTATUS(status);
}

TEST_F(FoldersTest, ShortFoldersUnderTheRootAreMade) {
    const int status = StatusInRoot(
        dir.Path(), [] { return MakeFolder("/a/") && MakeFolder("/b/c/") && MakeFolder("/d"); });
    if (status == -1)
        GTEST_SKIP() << "no way to change the root folder here";
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(Exists(dir / "a"));
    EXPECT_TRUE(Exists(dir / "b/c"));
    EXPECT_TRUE(Exists(dir / "d"));
}

// Names longer than the system takes: the making fails as before, but
// without making any of the folders on the way.
struct TTooLongCase {
    const char* name;
    std::string (*folderName)(const std::string& dir);
};

const TTooLongCase kTooLong[] = {
    {"WholeNameAboveTheLimit",
     [](const std::string& dir) {
         std::string name = dir + "n/";
         while (name.size() < 10 * PATH_MAX)
             name += "a/";
         return name;
     }},
    {"OneFolderNameAboveTheLimit",
     [](const std::string& dir) { return dir + "n/" + std::string(NAME_MAX + 1, 'b') + "/c/"; }},
};

void PrintTo(const TTooLongCase& row, std::ostream* out) {
    *out << row.name;
}

class TooLongFolder : public FoldersTest, public ::testing::WithParamInterface<TTooLongCase> {};

TEST_P(TooLongFolder, FailsAndMakesNothing) {
    const std::string name = GetParam().folderName(dir.Path());
    EXPECT_FALSE(MakeFolder(name));
    EXPECT_EQ(FolderError({dir / "t/", dir / "w/", name}),
              "Cannot make the folder " + name + " of LogsDirectory: File name too long");
    EXPECT_FALSE(Exists(dir / "n"));
}

INSTANTIATE_TEST_SUITE_P(Folders, TooLongFolder, ::testing::ValuesIn(kTooLong),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FoldersTest, TooLongRelativeNameWithoutFolderPartCannotBeTried) {
    TCurrentFolder current(dir.Path());
    std::string name;
    while (name.size() < 10 * PATH_MAX)
        name += "abc/";
    EXPECT_THROW(MakeFolder(name), ECreateDirectoryError);
    EXPECT_FALSE(Exists(dir / "abc"));
}

TEST_F(FoldersTest, FolderMadeMeanwhileByAnotherCopyCountsAsMade) {
    // Two copies of the program starting together make the same folders at
    // the same moment; whichever comes second to a folder finds it made.
    for (int round = 0; round < 50; ++round) {
        const std::string name = dir / (std::to_string(round) + "/a/b/c/d/e/f/");
        std::latch start(2);
        bool made[2] = {false, false};
        auto make = [&](int copy) {
            start.arrive_and_wait();
            made[copy] = MakeFolder(name);
        };
        std::thread other(make, 1);
        make(0);
        other.join();
        ASSERT_TRUE(made[0] && made[1]) << "round " << round;
        ASSERT_TRUE(Exists(name));
    }
}

} // namespace
