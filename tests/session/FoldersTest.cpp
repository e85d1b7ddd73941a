// Making the three folders of the settings, parents first.
#include "session/Settings.h"

#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

void ExpectUnableToCreate(const TSettings& settings) {
    try {
        MakeFolders(settings);
        ADD_FAILURE() << "no error";
    } catch (const ECreateDirectoryError& error) {
        EXPECT_STREQ(error.what(), "Unable to create directory");
    }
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
    ExpectUnableToCreate({dir / "Tables/", dir / "Working/", ""});
    EXPECT_TRUE(Exists(dir / "Tables"));
    EXPECT_TRUE(Exists(dir / "Working"));
}

TEST_F(FoldersTest, EmptyTablesPrefixFailsBeforeAnyFolder) {
    ExpectUnableToCreate({"", dir / "Working/", dir / "Logs/"});
    EXPECT_FALSE(Exists(dir / "Working"));
    EXPECT_FALSE(Exists(dir / "Logs"));
}

TEST_F(FoldersTest, FolderThatCannotBeMadeIsNotReported) {
    WriteBytes(dir / "file", "");

    MakeFolders({dir / "file/Tables/", dir / "file/", dir / "Logs/"});

    EXPECT_FALSE(MakeFolder(dir / "file/Tables/"));
    EXPECT_EQ(ReadBytes(dir / "file"), "");
    EXPECT_TRUE(Exists(dir / "Logs"));
}

TEST_F(FoldersTest, RelativeNameWithoutFolderPartFails) {
    TCurrentFolder current(dir.Path());
    ExpectUnableToCreate({"Tables/", "Working/", "Logs/"});
    ExpectUnableToCreate({"Logs/sub/", "Working/", "Logs/"});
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

TEST_F(FoldersTest, NamesShorterThanThreeAfterTheDelimiterCreateNothing) {
    TCurrentFolder current(dir.Path());
    for (const char* name : {"/", "//", "ab/", "ab", "a"})
        EXPECT_TRUE(MakeFolder(name)) << name;
    EXPECT_FALSE(Exists(dir / "ab"));
    EXPECT_FALSE(Exists(dir / "a"));
}

} // namespace
