// The part files that hold a conversion while it is written: a short name of
// a fixed form whatever the output's name, a name too long to be made that
// fails before any byte is converted, and the removal of part files that no
// conversion holds.
#include "engine/PartFile.h"
#include "engine/ConvertFile.h"
#include "engine/OutputFile.h"
#include "runtime/FileSystem.h"

#include "ConvertTestSupport.h"
#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

// The entries of `folder` (ending in "/") of the part file form.
std::vector<std::string> PartFilesIn(const std::string& folder) {
    // FindFiles gives bare names without the folder, and its * also matches names that begin with
    // a dot, so part files are seen here.
    std::vector<std::string> names = FindFiles(folder + "*");
    std::erase_if(names, [](const std::string& name) { return !IsPartFileName(name); });
    return names;
}

// Two switches crossed to four cases: `unnamedFiles` is handed to TOutputFile, and `reserved`
// makes the output exist as an empty file beforehand.
struct TLongNameCase {
    const char* name;
    bool unnamedFiles;
    bool reserved;
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const TLongNameCase& c, std::ostream* out) {
    *out << c.name;
}

class OutputOfALongName : public testing::TestWithParam<TLongNameCase> {
protected:
    // Must stay declared before `output`, whose initializer builds a path inside this folder.
    TTempDir dir;
    // The longest name a file may have: the part file beside it must not
    // need a longer one.
    std::string output = dir / std::string(255, 'n');
};

TEST_P(OutputOfALongName, TakesItsNameThroughAShortPartFile) {
    const TLongNameCase& c = GetParam();
    WriteBytes(dir / "in", "input");
    if (c.reserved)
        WriteBytes(output, "");
    TByteFile input = TByteFile::OpenRead(dir / "in");
    TOutputFile file(TOutputTarget{output, c.reserved}, 0644, input, c.unnamedFiles);
    // The probe byte must not survive: the finished file is expected to hold xyz, not xxyz.
    file.WriteProbe('x');
    file.File().WritePart("xyz", 3);
    // Checked while the file is still being written. With unnamed files allowed, nothing is
    // claimed about part files until after Finish.
    if (!c.unnamedFiles) {
        EXPECT_EQ(PartFilesIn(dir.Path()).size(), 1u);
    }
    // The 3 matches the bytes written by WritePart. Afterwards the content stands under the
    // output's name and the part file is gone.
    file.Finish(3, false);
    EXPECT_EQ(ReadBytes(output), "xyz");
    EXPECT_TRUE(PartFilesIn(dir.Path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputOfALongName,
                         testing::Values(TLongNameCase{"UnnamedFree", true, false},
                                         TLongNameCase{"UnnamedReserved", true, true},
                                         TLongNameCase{"PartFileFree", false, false},
                                         TLongNameCase{"PartFileReserved", false, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(PartFileName, IsShortAndOfItsForm) {
    const std::string name = PartFileName("/some/folder/", 3);
    EXPECT_TRUE(name.starts_with("/some/folder/.convertor-"));
    // The 26 characters are 11 for ".convertor-", 10 digits and 5 for ".part".
    EXPECT_EQ(name.size(), std::string("/some/folder/").size() + 26);
    // IsPartFileName judges a bare name, so the folder is taken off first.
    EXPECT_TRUE(IsPartFileName(ExtractFileName(name)));
}

struct TFormCase {
    const char* name;
    const char* file;
    bool ofTheForm;
};

void PrintTo(const TFormCase& c, std::ostream* out) {
    *out << c.name;
}

class PartFileForm : public testing::TestWithParam<TFormCase> {};

TEST_P(PartFileForm, IsRecognisedExactly) {
    EXPECT_EQ(IsPartFileName(GetParam().file), GetParam().ofTheForm);
}

// The form is a leading dot, "convertor-", exactly ten digits and ".part". The rows NineDigits to
// NotHidden break one of these rules apiece; the last row has another form altogether. The row
// names become part of the test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Names, PartFileForm,
    testing::Values(TFormCase{"Own", ".convertor-0123456789.part", true},
                    TFormCase{"NineDigits", ".convertor-012345678.part", false},
                    TFormCase{"ElevenDigits", ".convertor-01234567890.part", false},
                    TFormCase{"Letter", ".convertor-012345678a.part", false},
                    TFormCase{"OtherEnd", ".convertor-0123456789.parts", false},
                    TFormCase{"NotHidden", "convertor-0123456789.part", false},
                    TFormCase{"AnotherProgramsPart", ".C1_x.txt.123456.part", false}),
    [](const auto& row) { return std::string(row.param.name); });

class ConvertLongName : public testing::Test {
protected:
    // The members below are initialized before this body runs, so both paths are ready. The
    // table's first line is its description, and 65=97 turns A into a.
    ConvertLongName() {
        WriteBytes(table, "d\r\n65=97\r\n");
        WriteBytes(input, std::string(100, 'A'));
    }

    TTempDir dir;
    std::string table = dir / "t.tbl";
    std::string input = dir / "in.bin";
    TRecordingHost host;
};

TEST_F(ConvertLongName, OfTheLongestNameIsDone) {
    const std::string output = dir / std::string(255, 'o');
    EXPECT_EQ(ConvertFile(table, input, output, host), crDone);
    EXPECT_EQ(ReadBytes(output), std::string(100, 'a'));
}

TEST_F(ConvertLongName, TooLongFailsBeforeAnyByteWithTheTrueReason) {
    // One byte over the limit that the test above just meets. The reason expected below is the
    // system's text for ENAMETOOLONG.
    const std::string output = dir / std::string(256, 'o');
    const TConvertOutcome outcome = ConvertFileOutcome(table, input, output, host);
    EXPECT_EQ(outcome.code, crOutputWriteError);
    EXPECT_EQ(outcome.file, output);
    EXPECT_EQ(outcome.reason, "File name too long");
    // With no output made the size is -1, which keeps it apart from an output of 0 bytes.
    EXPECT_EQ(outcome.outputBytes, -1);
    // No progress call was recorded, so the failure came before the conversion reported anything.
    EXPECT_TRUE(host.calls.empty());
    // The two entries are t.tbl and in.bin. Hidden names count too, so a forgotten part file would
    // make three.
    EXPECT_EQ(FindFiles(dir / "*").size(), 2u);
}

class LeftoverPartFiles : public testing::Test {
protected:
    TTempDir dir;
};

// Neither content nor size spares a part file: one with bytes and an empty one both go, since no
// conversion holds them.
TEST_F(LeftoverPartFiles, ThatNoConversionHoldsAreRemoved) {
    WriteBytes(dir / ".convertor-0000000001.part", "a whole conversion");
    WriteBytes(dir / ".convertor-0000000002.part", "");
    const std::vector<std::string> removed = RemoveLeftoverPartFiles(dir.Path());
    EXPECT_EQ(removed.size(), 2u);
    EXPECT_TRUE(PartFilesIn(dir.Path()).empty());
}

TEST_F(LeftoverPartFiles, HeldByAConversionUnderWayStay) {
    WriteBytes(dir / "in", "input");
    TByteFile input = TByteFile::OpenRead(dir / "in");
    // Unnamed files are switched off here, so a part file with a name exists for the removal to
    // find. It must be spared as long as `held` is writing it.
    TOutputFile held(TOutputTarget{dir / "out", false}, 0644, input, false);
    ASSERT_EQ(PartFilesIn(dir.Path()).size(), 1u);

    EXPECT_TRUE(RemoveLeftoverPartFiles(dir.Path()).empty());
    // Writing goes on after the removal ran. The bytes arriving under the name "out" show that the
    // part file was still there for Finish to use.
    held.File().WritePart("abc", 3);
    held.Finish(3, false);
    EXPECT_EQ(ReadBytes(dir / "out"), "abc");
}

// The first two names miss the form. The names ending in 3, 4 and 5 have it, but they are a
// symbolic link, a folder and a pipe, and the removal takes regular files.
TEST_F(LeftoverPartFiles, OfAnotherFormOrKindStay) {
    WriteBytes(dir / ".convertor-12.part", "");
    WriteBytes(dir / ".C1_x.123.part", "");
    WriteBytes(dir / "kept", "kept");
    ASSERT_EQ(symlink((dir / "kept").c_str(), (dir / ".convertor-0000000003.part").c_str()), 0);
    ASSERT_EQ(mkdir((dir / ".convertor-0000000004.part").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo((dir / ".convertor-0000000005.part").c_str(), 0644), 0);

    EXPECT_TRUE(RemoveLeftoverPartFiles(dir.Path()).empty());
    // Six entries: two names of another form, "kept", the link, the folder and the pipe.
    EXPECT_EQ(FindFiles(dir / "*").size(), 6u);
    // The link must not be followed either: its target keeps its content.
    EXPECT_EQ(ReadBytes(dir / "kept"), "kept");
}

} // namespace
