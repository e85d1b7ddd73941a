// Names made absolute by their text, and the program's own executable name.
#include "runtime/FullFileName.h"
#include "runtime/ExecutableName.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace {

// Checks that names are made absolute by working on their text: a relative name gets the current
// folder in front, "." and ".." are resolved, and links stay as written. The table runs in a
// temporary folder that is made current for the one call, while the other tests use the folder the
// program was started in. The executable's name, in contrast, is compared with the resolved path
// of the running program.
struct TNameCase {
    const char* name;
    const char* given;    // relative to the folder "<tmp>/cur/"
    const char* expected; // after "<tmp>/"
};

void PrintTo(const TNameCase& c, std::ostream* out) {
    *out << c.name;
}

// In "x/../y/./a.txt" the ".." takes back "x" and the "." drops out, leaving "y/a.txt", although
// neither "x" nor "y" exists.
const TNameCase kNameCases[] = {
    {"Plain", "a.txt", "cur/a.txt"},
    {"Dot", "./a.txt", "cur/a.txt"},
    {"DotDot", "../b/a.txt", "b/a.txt"},
    {"Inner", "x/../y/./a.txt", "cur/y/a.txt"},
};

class FullFileNameCase : public testing::TestWithParam<TNameCase> {};

TEST_P(FullFileNameCase, PutsTheCurrentFolderBeforeARelativeName) {
    TTempDir dir;
    // The system reports the current folder with its links resolved, so the expected path must be
    // resolved too in case the temporary folder lies behind a link.
    const std::string base = std::filesystem::canonical(dir.Path()).string() + "/";
    std::filesystem::create_directory(base + "cur");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(base + "cur");
    const std::string full = FullFileName(GetParam().given);
    // The current folder belongs to the whole process, so it is put back before anything is
    // checked, and later tests find it unchanged.
    std::filesystem::current_path(previous);
    EXPECT_EQ(full, base + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, FullFileNameCase, testing::ValuesIn(kNameCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(FullFileName, KeepsAnAbsoluteNameAndItsLinks) {
    EXPECT_EQ(FullFileName("/no/such/../folder/a"), "/no/folder/a");
    EXPECT_EQ(FullFileName("/proc/self/exe"), "/proc/self/exe");
}

TEST(FullFileName, JoinsARelativeNameToTheRealCurrentFolder) {
    const std::string folder = CurrentFolderName();
    ASSERT_FALSE(folder.empty());
    // The root already ends in a slash; adding another would expect "//a.txt".
    const std::string prefix = folder == "/" ? folder : folder + "/";
    EXPECT_EQ(FullFileName("a.txt"), prefix + "a.txt");
    EXPECT_EQ(FullFileName("./sub/a.txt"), prefix + "sub/a.txt");
    EXPECT_EQ(FullFileName("/x/a.txt"), "/x/a.txt");
}

TEST(ExecutableFileName, NamesTheRunningProgramNotTheFallback) {
    const std::string name = ExecutableFileName("fallback");
    EXPECT_EQ(name, std::filesystem::canonical("/proc/self/exe").string());
    EXPECT_TRUE(name.ends_with("/runtime_tests")) << name;
}

} // namespace
