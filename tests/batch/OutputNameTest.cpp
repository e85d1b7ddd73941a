// The output name: "C<n>_" before the file name, the first n naming no file.
#include "batch/OutputName.h"

#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TOutputNameCase {
    const char* name;
    const char* input;
    std::vector<std::string> files;
    std::vector<std::string> folders;
    const char* expected;
};

class OutputNameFor : public ::testing::TestWithParam<TOutputNameCase> {};

TEST_P(OutputNameFor, TakesTheFirstNumberNamingNoFile) {
    const TOutputNameCase& c = GetParam();
    TTempDir dir;
    for (const std::string& name : c.folders) {
        MakeDir(dir / name);
    }
    for (const std::string& name : c.files) {
        WriteBytes(dir / name, "x");
    }

    const bool takenBefore = Exists(dir / c.expected);
    EXPECT_EQ(::OutputNameFor(dir / c.input), dir / c.expected);
    // The name is only worked out, never created.
    EXPECT_EQ(Exists(dir / c.expected), takenBefore);
}

const TOutputNameCase kOutputNameCases[] = {
    {"NoneTaken", "a.txt", {"a.txt"}, {}, "C1_a.txt"},
    {"C1Taken", "a.txt", {"a.txt", "C1_a.txt"}, {}, "C2_a.txt"},
    {"OnlyC2Taken", "a.txt", {"a.txt", "C2_a.txt"}, {}, "C1_a.txt"},
    {"C1ToC10Taken",
     "a.txt",
     {"a.txt", "C1_a.txt", "C2_a.txt", "C3_a.txt", "C4_a.txt", "C5_a.txt", "C6_a.txt", "C7_a.txt",
      "C8_a.txt", "C9_a.txt", "C10_a.txt"},
     {},
     "C11_a.txt"},
    {"FolderDoesNotCount", "a.txt", {"a.txt"}, {"C1_a.txt"}, "C1_a.txt"},
    {"OutputOfAnOutput", "C1_a.txt", {"a.txt", "C1_a.txt"}, {}, "C1_C1_a.txt"},
    {"OtherFilesOutputsDoNotCount", "a.txt", {"a.txt", "C1_b.txt", "C1_a.tx"}, {}, "C1_a.txt"},
    {"MissingInputStillGetsAName", "gone.txt", {}, {}, "C1_gone.txt"},
    {"InSubfolder", "sub/a.txt", {"sub/C1_a.txt", "C2_a.txt"}, {"sub"}, "sub/C2_a.txt"},
};

INSTANTIATE_TEST_SUITE_P(Cases, OutputNameFor, ::testing::ValuesIn(kOutputNameCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
