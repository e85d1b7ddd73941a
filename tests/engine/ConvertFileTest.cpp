// ConvertFile: the result code of each stage, what is left on disk after it,
// the converted bytes, and no file left open after any outcome.
#include "engine/ConvertFile.h"

#include "ConvertTestSupport.h"
#include "FileSizeLimit.h"
#include "Files.h"
#include "TempDir.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <random>
#include <stdexcept>

namespace {

const std::string kTable = "Upper A to lower a\r\n65=97\r\n";
const std::string kInput = "ABAC";

class ConvertFileTest : public testing::Test {
protected:
    ConvertFileTest() {
        WriteBytes(table, kTable);
        WriteBytes(input, kInput);
    }

    // Converts and checks that the call left no file open.
    TConvertResult Convert(const std::string& tableName, const std::string& inputName,
                           const std::string& outputName) {
        int openBefore = OpenFileCount();
        TConvertResult result = ConvertFile(tableName, inputName, outputName, host);
        EXPECT_EQ(OpenFileCount(), openBefore);
        return result;
    }

    TTempDir dir;
    std::string table = dir / "t.tbl";
    std::string input = dir / "in.bin";
    std::string output = dir / "out.bin";
    TRecordingHost host;
};

// What a failing case is given and what it must leave. Names without a
// leading "/" lie in the test's folder, which holds t.tbl and in.bin.
struct TFailureCase {
    const char* name;
    std::function<void(const TTempDir&)> setup;
    std::string table;
    std::string input;
    std::string output;
    TConvertResult result;
    bool outputMustNotExist;
};

const TFailureCase kFailureCases[] = {
    {"MissingTableIsNoTableFile", nullptr, "none.tbl", "in.bin", "out.bin", crNoTableFile, true},
    {"TableFolderIsNoTableFile", [](const TTempDir& d) { MakeDir(d / "folder.tbl"); }, "folder.tbl",
     "in.bin", "out.bin", crNoTableFile, true},
    {"UnparsableLineIsTableCorrupt",
     [](const TTempDir& d) { WriteBytes(d / "bad.tbl", "d\r\n65=97\r\n66=98x\r\n"); }, "bad.tbl",
     "in.bin", "out.bin", crTableCorrupt, true},
    {"SourceOutside0To255IsTableCorrupt",
     [](const TTempDir& d) { WriteBytes(d / "bad.tbl", "d\r\n256=97\r\n"); }, "bad.tbl", "in.bin",
     "out.bin", crTableCorrupt, true},
    {"MissingInputIsInputReadError", nullptr, "t.tbl", "none.bin", "out.bin", crInputReadError,
     true},
    {"EmptyInputIsInputReadError", [](const TTempDir& d) { WriteBytes(d / "empty.bin", ""); },
     "t.tbl", "empty.bin", "out.bin", crInputReadError, true},
    {"InputFolderIsInputReadError", [](const TTempDir& d) { MakeDir(d / "folder"); }, "t.tbl",
     "folder", "out.bin", crInputReadError, true},
    {"OutputInMissingFolderIsOutputWriteError", nullptr, "t.tbl", "in.bin", "missing/out.bin",
     crOutputWriteError, true},
    {"OutputFolderIsOutputWriteError", [](const TTempDir& d) { MakeDir(d / "folder"); }, "t.tbl",
     "in.bin", "folder", crOutputWriteError, false},
    {"FullDiskIsOutputWriteError", nullptr, "t.tbl", "in.bin", "/dev/full", crOutputWriteError,
     false},
};

class ConvertFileFailure : public ConvertFileTest,
                           public testing::WithParamInterface<TFailureCase> {
protected:
    std::string InDir(const std::string& name) const { return name[0] == '/' ? name : dir / name; }
};

TEST_P(ConvertFileFailure, GivesItsCodeAndChangesNoInput) {
    const TFailureCase& c = GetParam();
    if (c.setup)
        c.setup(dir);
    EXPECT_EQ(Convert(InDir(c.table), InDir(c.input), InDir(c.output)), c.result);
    if (c.outputMustNotExist) {
        EXPECT_FALSE(Exists(InDir(c.output)));
    }
    EXPECT_EQ(ReadBytes(table), kTable);
    EXPECT_EQ(ReadBytes(input), kInput);
    EXPECT_TRUE(host.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Stages, ConvertFileFailure, testing::ValuesIn(kFailureCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ConvertFileTest, MapsTheNamedBytesAndPassesTheOthers) {
    EXPECT_EQ(Convert(table, input, output), crDone);
    EXPECT_EQ(ReadBytes(output), "aBaC");
    EXPECT_EQ(ReadBytes(input), kInput);
}

TEST_F(ConvertFileTest, OneByteGivesItsEntryAndNoProgress) {
    WriteBytes(input, "A");
    EXPECT_EQ(Convert(table, input, output), crDone);
    EXPECT_EQ(ReadBytes(output), "a");
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(ConvertFileTest, DescriptionOnlyTableCopiesTheInput) {
    std::mt19937 random(4);
    std::string bytes(600001, '\0');
    for (char& b : bytes)
        b = static_cast<char>(random());
    WriteBytes(input, bytes);
    WriteBytes(table, "nothing changes");
    EXPECT_EQ(Convert(table, input, output), crDone);
    EXPECT_EQ(ReadBytes(output), bytes);
}

TEST_F(ConvertFileTest, FullPermutationTranslatesEveryByte) {
    std::mt19937 random(5);
    std::string text = "reverse\r\n";
    for (int i = 0; i < 256; ++i)
        text += std::to_string(i) + "=" + std::to_string(255 - i) + "\r\n";
    WriteBytes(table, text);
    std::string bytes(700003, '\0');
    std::string expected(bytes.size(), '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(random());
        expected[i] = static_cast<char>(255 - static_cast<unsigned char>(bytes[i]));
    }
    WriteBytes(input, bytes);
    EXPECT_EQ(Convert(table, input, output), crDone);
    EXPECT_EQ(ReadBytes(output), expected);
}

TEST_F(ConvertFileTest, ReplacesAnExistingOutput) {
    WriteBytes(output, "a longer file that was there before");
    EXPECT_EQ(Convert(table, input, output), crDone);
    EXPECT_EQ(ReadBytes(output), "aBaC");
}

TEST_F(ConvertFileTest, InputAsItsOwnOutputEndsEmpty) {
    EXPECT_EQ(Convert(table, input, input), crDone);
    EXPECT_EQ(ReadBytes(input), "");
}

TEST_F(ConvertFileTest, LoadsTheTableAfreshForEveryFile) {
    EXPECT_EQ(Convert(table, input, output), crDone);
    WriteBytes(table, "d\r\n66=98\r\n");
    EXPECT_EQ(Convert(table, input, output), crDone);
    EXPECT_EQ(ReadBytes(output), "AbAC");
}

struct TWriteLimitCase {
    rlim_t limit;
    std::vector<std::int64_t> counts;
};

class ConvertFileWriteLimit : public ConvertFileTest,
                              public testing::WithParamInterface<TWriteLimitCase> {};

// The probe's one byte fits under every limit; the main pass then stops where
// the output reaches the limit, and what it wrote is the converted start of
// the input, never the untranslated probe byte.
TEST_P(ConvertFileWriteLimit, WriteFailureInMainPassIsSeriousAndKeepsWhatWasWritten) {
    WriteBytes(input, std::string(1000, 'A'));
    TConvertResult result;
    {
        TFileSizeLimit limit(GetParam().limit);
        result = Convert(table, input, output);
    }
    EXPECT_EQ(result, crSeriousError);
    EXPECT_EQ(ReadBytes(output), std::string(GetParam().limit, 'a'));
    EXPECT_EQ(host.calls, ExpectedCalls(GetParam().counts, 1000));
}

INSTANTIATE_TEST_SUITE_P(Limits, ConvertFileWriteLimit,
                         testing::Values(TWriteLimitCase{1, {}}, TWriteLimitCase{64, {32, 64}},
                                         TWriteLimitCase{100, {32, 64, 96}}),
                         [](const auto& testCase) {
                             return "Limit" + std::to_string(testCase.param.limit);
                         });

// A file of several blocks, failing where a later block is written: the
// blocks read and translated ahead of the failing write are neither written
// nor counted.
class ConvertFileLaterWriteLimit : public ConvertFileTest,
                                   public testing::WithParamInterface<rlim_t> {};

TEST_P(ConvertFileLaterWriteLimit, KeepsAndCountsExactlyTheBytesWritten) {
    const std::int64_t size = 1300001;
    WriteBytes(input, std::string(size, 'A'));
    TConvertResult result;
    {
        TFileSizeLimit limit(GetParam());
        result = Convert(table, input, output);
    }
    EXPECT_EQ(result, crSeriousError);
    EXPECT_EQ(ReadBytes(output), std::string(GetParam(), 'a'));
    EXPECT_EQ(host.calls,
              ExpectedCalls(MultiplesOf32UpTo(static_cast<std::int64_t>(GetParam())), size));
}

// At the ends of blocks of 256 and 512 KiB, just after one, and near the end.
INSTANTIATE_TEST_SUITE_P(Limits, ConvertFileLaterWriteLimit,
                         testing::Values(262144, 524288, 524388, 1200000),
                         [](const auto& testCase) {
                             return "Limit" + std::to_string(testCase.param);
                         });

TEST_F(ConvertFileTest, HostFailureIsSeriousAndEscapesNot) {
    WriteBytes(input, std::string(100, 'A'));
    host.onEvents = [](std::int64_t) { throw std::runtime_error("the window went away"); };
    EXPECT_EQ(Convert(table, input, output), crSeriousError);
    EXPECT_EQ(host.calls, ExpectedCalls({32}, 100));
}

class ConvertFileHostFailure : public ConvertFileTest,
                               public testing::WithParamInterface<std::int64_t> {};

// The host fails at the given count, mostly while a later block is being
// written: the output keeps the bytes written before the failure, as many as
// the host was told of, and nothing after them.
TEST_P(ConvertFileHostFailure, LeavesTheBytesCountedBeforeTheFailure) {
    const std::int64_t size = 1300001;
    const std::int64_t failAt = GetParam();
    WriteBytes(input, std::string(size, 'A'));
    host.onEvents = [failAt](std::int64_t count) {
        if (count == failAt)
            throw std::runtime_error("the window went away");
    };
    EXPECT_EQ(Convert(table, input, output), crSeriousError);
    EXPECT_EQ(ReadBytes(output), std::string(static_cast<std::size_t>(failAt), 'a'));
    EXPECT_EQ(host.calls, ExpectedCalls(MultiplesOf32UpTo(failAt), size));
}

// At the first call, at the ends of blocks of 256 and 512 KiB, just after one,
// and at the last call, when no write is pending.
INSTANTIATE_TEST_SUITE_P(Counts, ConvertFileHostFailure,
                         testing::Values(32, 262144, 524288, 524320, 1300000),
                         [](const auto& testCase) {
                             return "FailAt" + std::to_string(testCase.param);
                         });

// What permission bits do to a conversion by a user they bind. The folder is
// opened to everyone so that such a user may create the output in it.
struct TPermissionCase {
    const char* name;
    std::function<void(const std::string& table, const std::string& input,
                       const std::string& output)>
        setup;
    TConvertResult result;
    const char* outputAfter; // nullptr: no output file
};

const TPermissionCase kPermissionCases[] = {
    {"ReadOnlyInputConverts",
     [](const std::string&, const std::string& in, const std::string&) { chmod(in.c_str(), 0444); },
     crDone, "aBaC"},
    {"ReadOnlyOutputIsOutputWriteError",
     [](const std::string&, const std::string&, const std::string& out) {
         WriteBytes(out, "kept");
         chmod(out.c_str(), 0444);
     },
     crOutputWriteError, "kept"},
    {"UnreadableTableIsTableCorrupt",
     [](const std::string& t, const std::string&, const std::string&) { chmod(t.c_str(), 0); },
     crTableCorrupt, nullptr},
};

class ConvertFilePermission : public ConvertFileTest,
                              public testing::WithParamInterface<TPermissionCase> {};

TEST_P(ConvertFilePermission, GivesItsCodeToAnUnprivilegedUser) {
    chmod(dir.Path().c_str(), 0777);
    GetParam().setup(table, input, output);
    EXPECT_EQ(RunUnprivileged([&] {
                  return std::to_string(static_cast<int>(ConvertFile(table, input, output, host)));
              }),
              std::to_string(static_cast<int>(GetParam().result)));
    if (GetParam().outputAfter) {
        EXPECT_EQ(ReadBytes(output), GetParam().outputAfter);
    } else {
        EXPECT_FALSE(Exists(output));
    }
    EXPECT_EQ(ReadBytes(input), kInput);
}

INSTANTIATE_TEST_SUITE_P(Permissions, ConvertFilePermission, testing::ValuesIn(kPermissionCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
