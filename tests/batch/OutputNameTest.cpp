// The output name: "C<n>_" before the file name, the first n naming no file;
// and the test that tells a name of that form.
#include "batch/OutputName.h"

#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the naming rule from both sides: OutputNameFor must pick the lowest free number for an
// input, and IsOutputName must recognise just the names that rule can give. Each row of the first
// table lays out files and folders in a fresh temporary folder and then asks for a name. The last
// test joins the two functions by feeding the names from one into the other.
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
    // Folders come first because a row may put files inside them, as InSubfolder does with
    // sub/C1_a.txt.
    for (const std::string& name : c.folders) {
        MakeDir(dir / name);
    }
    for (const std::string& name : c.files) {
        WriteBytes(dir / name, "x");
    }

    // The state before and after is compared, instead of requiring that nothing is there, because
    // in FolderDoesNotCount a folder already bears the expected name.
    const bool takenBefore = Exists(dir / c.expected);
    // The leading colons reach the function; inside this test the plain name means the fixture
    // class.
    EXPECT_EQ(::OutputNameFor(dir / c.input), dir / c.expected);
    // The name is only worked out, never created.
    EXPECT_EQ(Exists(dir / c.expected), takenBefore);
}

// OnlyC2Taken shows that the first gap is used, not the number after the highest. In InSubfolder
// sub/C1_a.txt is taken, while C2_a.txt lies in the parent folder and does not count, so the
// answer is sub/C2_a.txt.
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

// The inverse of the rule: which file names have the form of an output.
namespace {

struct TOutputFormCase {
    const char* name;
    bool isOutput;
};

// The quotes keep the row with the empty name visible in a failure message.
void PrintTo(const TOutputFormCase& value, std::ostream* out) {
    *out << '"' << value.name << '"';
}

class IsOutputNameTest : public testing::TestWithParam<TOutputFormCase> {};

} // namespace

TEST_P(IsOutputNameTest, OnlyTheFormOfOutputNameForCounts) {
    EXPECT_EQ(IsOutputName(GetParam().name), GetParam().isOutput);
}

// The number must fit a 32-bit signed int, so 2147483647 passes and 2147483648 does not. It has no
// leading zero, and at least one character must follow the underscore: C1__ is an output name, C1_
// is not.
INSTANTIATE_TEST_SUITE_P(
    Names, IsOutputNameTest,
    testing::Values(TOutputFormCase{"C1_a.txt", true}, TOutputFormCase{"C10_a", true},
                    TOutputFormCase{"C2147483647_x", true}, TOutputFormCase{"C1_C1_a.txt", true},
                    TOutputFormCase{"C1__", true}, TOutputFormCase{"C1_", false},
                    TOutputFormCase{"C0_a.txt", false}, TOutputFormCase{"C01_a.txt", false},
                    TOutputFormCase{"C2147483648_x", false}, TOutputFormCase{"c1_a.txt", false},
                    TOutputFormCase{"C_a.txt", false}, TOutputFormCase{"C1a.txt", false},
                    TOutputFormCase{"XC1_a.txt", false}, TOutputFormCase{"", false}));

TEST(IsOutputName, EveryOutputNameForNameIsAnOutputName) {
    TTempDir dir;
    WriteBytes(dir / "a.txt", "a");
    // Twelve rounds carry the number from C1 to C12, past the step from one digit to two.
    for (int n = 1; n <= 12; ++n) {
        const std::string output = ::OutputNameFor(dir / "a.txt");
        // Cutting off the folder must leave a name that starts with C, so this relies on Path()
        // ending with its slash.
        EXPECT_TRUE(IsOutputName(output.substr(dir.Path().size()))) << output;
        // Creating the file takes the number; without this each round would get C1_a.txt again.
        WriteBytes(output, "");
    }
}
