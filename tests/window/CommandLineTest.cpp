// The window's command line: files named on it join the list by the rules of
// Add file, and tables named on it are shown, with an offer to copy them into
// the tables folder; --help and --version answer without Qt, a window or a log; and
// the names by which the desktop matches the window to its entry.
#include "WindowFixture.h"

#include "Files.h"

#include "runtime/FileSystem.h"
#include "window/ApplicationIdentity.h"
#include "window/ProgramArguments.h"
#include "window/TableDialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

using CommandLineTest = WindowTest;

TEST_F(CommandLineTest, FilesFollowTheRulesOfAddFileAndTheOthersAreNamedOnce) {
    WriteTable("lower.tbl", "Upper A to lower\r\n65=97\r\n");
    const std::string b = WriteFile("b.txt", "AbA");
    const std::string upperA = WriteFile("A.txt", "A");
    MakeDir(m_Dir / "folder.txt");
    m_CommandLineFiles = {b, upperA, b, m_Dir / "missing.txt", m_Dir / "folder.txt"};

    TfrmMain& window = Start();
    ShowWindow();

    EXPECT_EQ(ItemNames(*window.LBFiles), (std::vector<std::string>{upperA, b}));
    ASSERT_EQ(m_ErrorBox.shown.size(), 1u);
    EXPECT_EQ(m_ErrorBox.shown[0].message, "Not added to the list, as no existing file: " +
                                               m_Dir / "missing.txt, " + m_Dir / "folder.txt.");
    ClickItem(window.LBTables, 0);
    Click(window.btnConvert);
    EXPECT_EQ(ReadBytes(m_Dir / "C1_b.txt"), "aba");
    EXPECT_EQ(ReadBytes(m_Dir / "C1_A.txt"), "a");
}

TEST_F(CommandLineTest, RelativeNamesAreListedInFull) {
    WriteTable("lower.tbl", "Upper A to lower\r\n65=97\r\n");
    const std::string a = WriteFile("a.txt", "A");
    char* saved = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(ProgramDir().c_str()), 0);
    MakeDir(m_Dir / "sub");
    m_CommandLineFiles = {"a.txt", "./a.txt", "sub/../a.txt"};
    TfrmMain& window = Start();
    const bool backAgain = chdir(saved) == 0;
    std::free(saved);
    ASSERT_TRUE(backAgain);
    ShowWindow();
    // The same file dropped by a name with "..": still listed once.
    ASSERT_TRUE(Drop(window.LBFiles, FileUrl(m_Dir / "sub/../a.txt") + "\r\n"));

    EXPECT_EQ(ItemNames(*window.LBFiles), std::vector<std::string>{a});
    EXPECT_TRUE(m_ErrorBox.shown.empty());
}

TEST_F(CommandLineTest, WithoutTablesNoFileJoinsTheList) {
    m_CommandLineFiles = {WriteFile("a.txt", "A")};

    TfrmMain& window = Start();
    ShowWindow();

    EXPECT_EQ(window.FileCount(), 0);
    EXPECT_FALSE(window.btnAdd->isEnabled());
    EXPECT_TRUE(m_ErrorBox.shown.empty());
}

// The table dialog that the window opened, once it shows.
TTableDialog* ShownTableDialog(TfrmMain& window) {
    TTableDialog* dialog = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        dialog = window.findChild<TTableDialog*>();
        return dialog != nullptr && dialog->isVisible();
    }));
    return dialog;
}

// As a file manager opens a table with the program: the table is shown with
// its findings and never put on the list of files to convert; the copy
// joins the table list, chosen, and leaves the file where it was.
TEST_F(CommandLineTest, AnOpenedTableIsShownAndCopiedIntoTheTablesFolder) {
    WriteTable("lower.tbl", "Upper A to lower\r\n65=97\r\n");
    MakeDir(m_Dir / "elsewhere");
    const std::string content = "Swap A and B\r\n65=66\r\n66=65\r\n66=67\r\n";
    const std::string table = WriteFile("elsewhere/swap.tbl", content);
    const std::string text = WriteFile("a.txt", "A");
    m_CommandLineFiles = {table, text};

    TfrmMain& window = Start();
    ShowWindow();
    TTableDialog* dialog = ShownTableDialog(window);
    ASSERT_NE(dialog, nullptr);

    EXPECT_EQ(ItemNames(*window.LBFiles), std::vector<std::string>{text});
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Table swap.tbl");
    EXPECT_EQ(dialog->lblDescription->text().toStdString(), "Swap A and B");
    EXPECT_TRUE(dialog->memoFindings->toPlainText().contains(
        QStringLiteral("byte 66 is mapped on line 3 too; this later line wins")));
    ASSERT_NE(dialog->btnCopy, nullptr);
    Click(dialog->btnCopy);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChild<TTableDialog*>() == nullptr; }));

    EXPECT_EQ(ReadBytes(TablesDir() + "swap.tbl"), content);
    EXPECT_EQ(ReadBytes(table), content);
    EXPECT_EQ(ItemNames(*window.LBTables), (std::vector<std::string>{"lower.tbl", "swap.tbl"}));
    EXPECT_EQ(window.LBTables->currentRow(), 1);
}

// A table of the same name in the tables folder is never replaced; the
// dialog says why and stays open.
TEST_F(CommandLineTest, TheCopyNeverReplacesATableOfTheSameName) {
    WriteTable("swap.tbl", "Kept\r\n1=2\r\n");
    MakeDir(m_Dir / "elsewhere");
    m_CommandLineFiles = {WriteFile("elsewhere/swap.tbl", "Swap A and B\n65=66\n66=65\n")};

    TfrmMain& window = Start();
    ShowWindow();
    TTableDialog* dialog = ShownTableDialog(window);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->btnCopy, nullptr);
    Click(dialog->btnCopy);

    EXPECT_EQ(ReadBytes(TablesDir() + "swap.tbl"), "Kept\r\n1=2\r\n");
    EXPECT_EQ(dialog->lblStatus->text().toStdString(),
              "The tables folder holds a file named \"swap.tbl\" already: rename one of "
              "them first.");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(ItemNames(*window.LBTables), std::vector<std::string>{"swap.tbl"});
}

// A table of the tables folder itself is only shown: there is nothing to copy.
TEST_F(CommandLineTest, ATableOfTheTablesFolderIsShownWithoutTheCopy) {
    WriteTable("lower.tbl", "Upper A to lower\r\n65=97\r\n");
    m_CommandLineFiles = {TablesDir() + "lower.tbl"};

    TfrmMain& window = Start();
    ShowWindow();
    TTableDialog* dialog = ShownTableDialog(window);
    ASSERT_NE(dialog, nullptr);

    EXPECT_EQ(dialog->btnCopy, nullptr);
    EXPECT_EQ(dialog->lblDescription->text().toStdString(), "Upper A to lower");
    EXPECT_EQ(window.FileCount(), 0);
}

struct TArgumentsCase {
    const char* name;
    std::vector<std::string> args;
    bool help;
    bool version;
    std::vector<std::string> files;
    std::string unknownOption;
};

void PrintTo(const TArgumentsCase& argumentsCase, std::ostream* out) {
    *out << argumentsCase.name;
}

class ProgramArguments : public testing::TestWithParam<TArgumentsCase> {};

TEST_P(ProgramArguments, AreParsed) {
    const TProgramArguments arguments = ParseProgramArguments(GetParam().args);
    EXPECT_EQ(arguments.help, GetParam().help);
    EXPECT_EQ(arguments.version, GetParam().version);
    EXPECT_EQ(arguments.files, GetParam().files);
    EXPECT_EQ(arguments.unknownOption, GetParam().unknownOption);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramArguments,
    testing::Values(
        TArgumentsCase{"None", {}, false, false, {}, ""},
        TArgumentsCase{"Files", {"/a", "b c", "-"}, false, false, {"/a", "b c", "-"}, ""},
        TArgumentsCase{"Help", {"/a", "--help"}, true, false, {"/a"}, ""},
        TArgumentsCase{"Version", {"--version"}, false, true, {}, ""},
        TArgumentsCase{
            "DashesEndOptions", {"--", "--help", "-x"}, false, false, {"--help", "-x"}, ""},
        TArgumentsCase{"FirstUnknownOption", {"-x", "--y", "/a"}, false, false, {"/a"}, "-x"}),
    [](const testing::TestParamInfo<TArgumentsCase>& param) {
        return std::string(param.param.name);
    });

// The built program run as a process from a folder of its own, which would
// be its portable program folder; the exit status and standard output.
struct TProgramRun {
    int status = -1;
    std::string out;
};

TProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                       const std::vector<std::string>& environment) {
    const std::string outName = program + ".out";
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argPointers;
    for (std::string& arg : argv)
        argPointers.push_back(arg.data());
    argPointers.push_back(nullptr);
    std::vector<std::string> env = environment;
    std::vector<char*> envPointers;
    for (std::string& variable : env)
        envPointers.push_back(variable.data());
    envPointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outName.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    TProgramRun run;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argPointers.data(),
                    envPointers.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadBytes(outName);
    std::remove(outName.c_str());
    return run;
}

class ProgramProcessTest : public testing::Test {
protected:
    void SetUp() override { std::filesystem::copy_file(CONVERTOR_PROGRAM, m_Program); }
    TTempDir m_Dir;
    std::string m_Program = m_Dir / "convertor";
};

// No display and no platform: a Qt application could not even start.
TEST_F(ProgramProcessTest, HelpAndVersionAnswerWithoutAWindowOrALog) {
    const std::vector<std::string> noDisplay{"PATH=/usr/bin:/bin", "HOME=" + m_Dir.Path()};

    const TProgramRun help = RunProgram(m_Program, {"--help"}, noDisplay);
    const TProgramRun version = RunProgram(m_Program, {"/missing", "--version"}, noDisplay);

    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, ProgramHelpText());
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, ProgramVersionText(CONVERTOR_VERSION));
    EXPECT_EQ(version.out.substr(0, version.out.find('\n')),
              "convertor (Korvantile Convertor 1.0) " CONVERTOR_VERSION);
    EXPECT_NE(version.out.find("\nCopyright (C) 2026 The Korvantile Convertor developers.\n"),
              std::string::npos);
    std::vector<std::string> entries = FindFiles(m_Dir / "*");
    EXPECT_EQ(entries, std::vector<std::string>{"convertor"});
}

TEST_F(ProgramProcessTest, AnUnknownOptionIsAUsageError) {
    const TProgramRun run =
        RunProgram(m_Program, {"-x"}, {"PATH=/usr/bin:/bin", "QT_QPA_PLATFORM=offscreen"});

    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(FindFiles(m_Dir / "*"), std::vector<std::string>{"convertor"});
}

// The desktop entry as shipped: docks match the window to it by the
// application's name (WM_CLASS on X11) and its desktop file name (Wayland).
TEST(ApplicationIdentity, MatchesTheDesktopEntry) {
    std::ifstream file(std::string(CONVERTOR_SOURCE_DIR) + "/src/window/resources/" +
                       kDesktopFileName + ".desktop");
    std::stringstream entry;
    entry << file.rdbuf();

    SetApplicationIdentity();

    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), kDesktopFileName);
    const std::string text = entry.str();
    EXPECT_NE(
        text.find("\nStartupWMClass=" + QCoreApplication::applicationName().toStdString() + "\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("\nExec=convertor %F\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nMimeType=application/x-korvantile-table;"), std::string::npos) << text;
}

} // namespace
