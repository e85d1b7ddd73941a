// The walk through a folder tree: regular files at every depth with their
// exact bytes, links, special files, and folders that cannot be read.
#include "runtime/FolderTree.h"

#include "Files.h"
#include "TempDir.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace {

// Builds small trees on disk, walks them and compares the files found and the problems met. The
// fixture makes the root, its helpers fill it, and WalkFolderTree is then called with a filter on
// file names and, in one test, a callback that is told of each folder entered. A folder that
// cannot be read becomes a problem and does not end the walk, so tests look at both lists. Results
// are mostly sorted first, since the order in which a folder lists its entries is not fixed.
bool Any(std::string_view) {
    return true;
}

// A failed ASSERT leaves this helper but not the calling test, which goes on without the link; the
// name in the message tells which one is missing.
void Link(const std::string& target, const std::string& name) {
    ASSERT_EQ(symlink(target.c_str(), name.c_str()), 0) << name;
}

// The list is taken by value, so sorting leaves the caller's list in its own order.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// The problems as "folder: reason" lines.
std::string ProblemText(const TFolderTree& tree) {
    std::string text;
    for (const TFolderProblem& problem : tree.problems)
        text += problem.folder + ": " + problem.reason + "\n";
    return text;
}

// The temporary folder is a member and so exists before the constructor's body makes the root
// inside it. The root is one level down so that tests can put link targets and other entries
// beside the walked tree.
class FolderTreeTest : public testing::Test {
protected:
    FolderTreeTest() { MakeDir(Root()); }

    // The root of the walked tree, without a final "/".
    std::string Root() const { return m_Dir / "root"; }
    // Writes the file's own name as its content and returns the full path in the form the walk is
    // expected to report, so the result can go straight into an expected list.
    std::string File(const std::string& name) const {
        WriteBytes(Root() + "/" + name, name);
        return Root() + "/" + name;
    }
    void Folder(const std::string& name) const { MakeDir(Root() + "/" + name); }

    TTempDir m_Dir;
};

} // namespace

// The names with E9 and with FF FE are not valid UTF-8. They must come back byte for byte, so
// names may not pass through a conversion that refuses or replaces such bytes.
TEST_F(FolderTreeTest, EveryRegularFileAtEveryDepthWithItsExactBytes) {
    Folder("a/b/c");
    Folder(".hidden");
    Folder("empty");
    const std::vector<std::string> files{
        File("top.txt"),          File("a/one.dat"),     File("a/b/two.DAT"),  File("a/b/c/three"),
        File(".hidden/.dotfile"), File("a/caf\xE9.txt"), File("a/b/\xFF\xFE"),
    };

    const TFolderTree tree = WalkFolderTree(Root(), Any);

    EXPECT_EQ(Sorted(tree.files), Sorted(files));
    EXPECT_TRUE(tree.problems.empty()) << ProblemText(tree);
}

TEST_F(FolderTreeTest, TheFilterSeesFileNamesOnlyAndFoldersAreAlwaysEntered) {
    Folder("skip.me");
    const std::string kept = File("skip.me/keep.me");
    File("skip.me/other");
    std::vector<std::string> asked;

    // Recording each question shows what the filter is given: bare names such as "other", without
    // their folder, and not "skip.me", whose refusal would otherwise have hidden the file inside
    // it.
    const TFolderTree tree = WalkFolderTree(Root(), [&](std::string_view name) {
        asked.emplace_back(name);
        return name == "keep.me";
    });

    EXPECT_EQ(tree.files, std::vector<std::string>{kept});
    EXPECT_EQ(Sorted(asked), (std::vector<std::string>{"keep.me", "other"}));
}

TEST_F(FolderTreeTest, LinksToFilesAreTakenByTheirNameLinksToFoldersAreNotFollowed) {
    Folder("sub");
    const std::string real = File("sub/real.txt");
    WriteBytes(m_Dir / "outside.txt", "x");
    // A relative target is resolved from the folder that holds the link, so this one leads to
    // "sub/real.txt".
    Link("real.txt", Root() + "/sub/inside-link.txt");
    Link(m_Dir / "outside.txt", Root() + "/outside-link.txt");
    // Loops: back to the folder itself, to its parent, to the root; and a
    // link to a folder outside the tree.
    Link(".", Root() + "/sub/self");
    Link("..", Root() + "/sub/parent");
    Link(Root(), Root() + "/sub/root");
    MakeDir(m_Dir / "elsewhere");
    WriteBytes(m_Dir / "elsewhere/far.txt", "far");
    Link(m_Dir / "elsewhere", Root() + "/far");
    // This link and the two below lead to no file: one target is missing, and "a" and "ring-b"
    // point at each other, which the system gives up on with an error. The walk must drop them
    // without reporting a problem.
    Link("missing.txt", Root() + "/broken.txt");
    Link("a", Root() + "/ring-b");
    Link("ring-b", Root() + "/a");

    const TFolderTree tree = WalkFolderTree(Root(), Any);

    // Links are listed under their own paths and not those of their targets. "far.txt" is absent
    // because the link to its folder is not entered.
    EXPECT_EQ(Sorted(tree.files),
              Sorted({real, Root() + "/sub/inside-link.txt", Root() + "/outside-link.txt"}));
    EXPECT_TRUE(tree.problems.empty()) << ProblemText(tree);
}

TEST_F(FolderTreeTest, FifosAndDevicesAreLeftOut) {
    const std::string plain = File("plain.txt");
    // Opening a pipe without a writer for reading would block, so the walk has to judge an entry
    // by its kind and not by opening it.
    ASSERT_EQ(mkfifo((Root() + "/pipe").c_str(), 0600), 0);
    // Links to a device and to a pipe must be judged by what they lead to, as links to regular
    // files are.
    Link("/dev/null", Root() + "/null-device");
    Link("pipe", Root() + "/pipe-link");
    // A device node of its own where the tests may make one (as root).
    (void)mknod((Root() + "/zero").c_str(), S_IFCHR | 0600, makedev(1, 5));

    const TFolderTree tree = WalkFolderTree(Root(), Any);

    EXPECT_EQ(tree.files, std::vector<std::string>{plain});
    EXPECT_TRUE(tree.problems.empty()) << ProblemText(tree);
}

TEST_F(FolderTreeTest, ARootGivenAsALinkIsFollowedAndAFinalSlashIsNotDoubled) {
    const std::string file = File("f.txt");
    Link(Root(), m_Dir / "root-link");

    // The reported path starts with the root as it was given, through the link, and not with the
    // folder the link leads to.
    EXPECT_EQ(WalkFolderTree(m_Dir / "root-link", Any).files,
              std::vector<std::string>{m_Dir / "root-link/f.txt"});
    EXPECT_EQ(WalkFolderTree(Root() + "/", Any).files, std::vector<std::string>{file});
}

TEST_F(FolderTreeTest, AMissingRootIsTheOneProblem) {
    const TFolderTree tree = WalkFolderTree(m_Dir / "missing", Any);

    EXPECT_TRUE(tree.files.empty());
    EXPECT_EQ(ProblemText(tree), m_Dir / "missing: No such file or directory\n");
}

TEST_F(FolderTreeTest, AFolderThatVanishesDuringTheWalkIsAProblemAndTheRestIsTaken) {
    Folder("a");
    Folder("gone/deeper");
    Folder("z");
    const std::string a = File("a/1.txt");
    File("gone/2.txt");
    File("gone/deeper/3.txt");
    const std::string z = File("z/4.txt");
    std::vector<std::string> entered;

    // The callback runs before the folder's entries are read, which is what lets it remove "gone"
    // in time for the reading to fail.
    const TFolderTree tree = WalkFolderTree(Root(), Any, [&](const std::string& folder) {
        entered.push_back(folder);
        if (folder == Root() + "/gone")
            std::filesystem::remove_all(folder);
    });

    EXPECT_EQ(Sorted(tree.files), Sorted({a, z}));
    EXPECT_EQ(ProblemText(tree), Root() + "/gone: No such file or directory\n");
    // "gone" was announced before it failed, but "gone/deeper" was not, since its name was never
    // read.
    EXPECT_EQ(Sorted(entered), Sorted({Root(), Root() + "/a", Root() + "/gone", Root() + "/z"}));
}

TEST_F(FolderTreeTest, FoldersThatCannotBeReadOrSearchedAreProblemsAndTheRestIsTaken) {
    Folder("open/locked");
    Folder("listonly");
    const std::string open = File("open/1.txt");
    File("open/locked/2.txt");
    File("listonly/3.txt");
    GiveToNobody(m_Dir.Path());
    // The other user must be able to pass through the temporary folder, or the walk would fail at
    // the root and not at the two folders under test.
    ASSERT_EQ(chmod(m_Dir.Path().c_str(), 0755), 0);
    ASSERT_EQ(chmod((Root() + "/open/locked").c_str(), 0), 0);
    // Its names can be listed, but no file in it can be opened.
    ASSERT_EQ(chmod((Root() + "/listonly").c_str(), 0444), 0);

    // Permission bits do not hold root back, so the walk runs without privileges. Its outcome
    // comes back as one text, the files first, then a line "--", then the problems.
    const std::string answer = RunUnprivileged([&] {
        const TFolderTree tree = WalkFolderTree(Root(), Any);
        std::string text;
        for (const std::string& file : tree.files)
            text += file + "\n";
        return text + "--\n" + ProblemText(tree);
    });

    // The rights are given back before the checks, so that the contents of both folders can be
    // reached and removed again.
    chmod((Root() + "/open/locked").c_str(), 0755);
    chmod((Root() + "/listonly").c_str(), 0755);
    const std::string problems =
        Root() + "/listonly: Permission denied\n" + Root() + "/open/locked: Permission denied\n";
    // Either order of the two problems is right, as it depends on how the folder lists its
    // entries.
    EXPECT_TRUE(answer == open + "\n--\n" + problems ||
                answer == open + "\n--\n" + Root() + "/open/locked: Permission denied\n" + Root() +
                              "/listonly: Permission denied\n")
        << answer;
}
