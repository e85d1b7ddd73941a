// The window started from a program folder that the user may not write: its
// settings, tables and log in the user's XDG folders, and a clear error when
// the user's folders cannot be named.
#include "WindowFixture.h"

#include "Files.h"

#include "runtime/FileSystem.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace {

class InstalledWindowTest : public WindowTest {
protected:
    void SetUp() override {
        MakeDir(m_Dir / "home");
        MakeDir(SamplesDir());
        WriteBytes(SamplesDir() + "lower.tbl", "Upper A to lower\r\n65=97\r\n");
    }
    // The program folder <prefix>/bin/ is missing: no user may write it.
    std::string ExeName() const { return m_Dir / "usr/bin/convertor"; }
    std::string SamplesDir() const { return m_Dir / "usr/share/korvantile-convertor/tables/"; }
    std::string DataDir() const { return m_Dir / "home/.local/share/korvantile-convertor/"; }
};

TEST_F(InstalledWindowTest, ListsTheCopiedSampleTablesAndLogsInTheUsersFolder) {
    m_Environment = {m_Dir / "home", "", ""};
    TfrmMain& window = Start(ExeName());
    ShowWindow();

    EXPECT_TRUE(m_ErrorBox.shown.empty());
    ASSERT_EQ(window.LBTables->count(), 1);
    EXPECT_EQ(window.LBTables->item(0)->text(), QStringLiteral("lower.tbl"));
    EXPECT_TRUE(window.btnAdd->isEnabled());
    EXPECT_EQ(window.Settings().TablesDir, DataDir() + "Tables/");
    EXPECT_EQ(window.Settings().WorkingDir, m_Dir / "home/");
    const std::vector<std::string> logs = FindFiles(DataDir() + "Logs/*.log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(ReadBytes(DataDir() + "Logs/" + logs[0]).find("lower.tbl"), std::string::npos);
}

TEST_F(InstalledWindowTest, WithoutAHomeShowsTheErrorAndOpensWithoutTables) {
    TTempDir current;
    char* saved = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(current.Path().c_str()), 0);
    m_Environment = {"home", "", ""};
    TfrmMain& window = Start(ExeName());
    ShowWindow();
    const bool backAgain = chdir(saved) == 0;
    std::free(saved);
    ASSERT_TRUE(backAgain);

    ASSERT_EQ(m_ErrorBox.shown.size(), 1u);
    EXPECT_EQ(m_ErrorBox.shown[0].message, "Invalid filename.");
    EXPECT_EQ(window.LBTables->count(), 0);
    EXPECT_FALSE(window.btnAdd->isEnabled());
    EXPECT_TRUE(window.lblRes1->isVisible());
    EXPECT_TRUE(FindFiles(current.Path() + "*").empty());
    EXPECT_TRUE(FindFiles(m_Dir / "home/*").empty());
}

} // namespace
