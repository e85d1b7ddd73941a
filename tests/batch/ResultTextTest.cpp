// The result texts the user sees, for real conversions that end each way.
#include "batch/ResultText.h"

#include "engine/ConvertFile.h"

#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

// A host that shows nothing, or fails as a window that went away does.
class TQuietHost : public IConvertHost {
public:
    explicit TQuietHost(bool fails) : m_Fails(fails) {}
    void ShowProgress(std::int64_t, std::int64_t) override {}
    void ProcessPendingEvents() override {
        // Thrown from within the conversion; the HostFails row expects it to come back as a result
        // and not to escape to the caller.
        if (m_Fails)
            throw std::runtime_error("the window went away");
    }

private:
    bool m_Fails;
};

// The table, input and output are names inside the test's temporary folder, except that an output
// starting with a slash is used as it stands. An empty prepare means that the two standard files
// are enough.
struct TResultCase {
    const char* name;
    std::function<void(const TTempDir&)> prepare;
    const char* table;
    const char* input;
    const char* output;
    bool hostFails;
    // The text the user reads before the file and the reason.
    const char* text;
};

void PrintTo(const TResultCase& result, std::ostream* out) {
    *out << result.name;
}

class ResultTextOfConversion : public testing::TestWithParam<TResultCase> {};

TEST_P(ResultTextOfConversion, StartsWithTheDocumentedText) {
    const TResultCase& c = GetParam();
    TTempDir dir;
    // The first line is the table's title; each further line maps one byte value to another in
    // decimal, here 97 to 65, which is a to A.
    WriteBytes(dir / "t.tbl", "upper case\r\n97=65\r\n");
    WriteBytes(dir / "in.bin", std::string(100, 'a'));
    // Rows that give nullptr hold an empty function, and calling that would throw.
    if (c.prepare)
        c.prepare(dir);
    TQuietHost host(c.hostFails);
    const std::string output = c.output[0] == '/' ? std::string(c.output) : dir / c.output;
    const TConvertOutcome outcome = ConvertFileOutcome(dir / c.table, dir / c.input, output, host);

    const std::string text = ResultText(outcome);
    EXPECT_EQ(ResultText(outcome.code), c.text);
    // Searching backwards from position 0 can only match at the very start, so the result 0 means
    // that the text begins with this prefix. The reason after it is left unchecked, and text is
    // printed on failure to show it.
    if (std::string(c.text) == "Done")
        EXPECT_EQ(text, "Done");
    else
        EXPECT_EQ(text.rfind(std::string(c.text) + ": " + outcome.file + ": ", 0), 0u) << text;
}

// The broken table has a line with no value after its equals sign. On Linux /dev/full opens
// normally but fails writes as a full disk does, so the error comes from writing and not from
// opening.
const TResultCase kResults[] = {
    {"Converted", nullptr, "t.tbl", "in.bin", "out.bin", false, "Done"},
    {"MissingTable", nullptr, "none.tbl", "in.bin", "out.bin", false, "Error : No table file"},
    {"BrokenTable", [](const TTempDir& d) { WriteBytes(d / "bad.tbl", "d\r\n65=\r\n"); }, "bad.tbl",
     "in.bin", "out.bin", false, "Error : Table file corrupt"},
    {"MissingInput", nullptr, "t.tbl", "none.bin", "out.bin", false,
     "Error : read error on input file"},
    {"FullDisk", nullptr, "t.tbl", "in.bin", "/dev/full", false,
     "Error : write error on output file"},
    {"HostFails", nullptr, "t.tbl", "in.bin", "out.bin", true, "Error : Serious error"},
};

INSTANTIATE_TEST_SUITE_P(Conversions, ResultTextOfConversion, testing::ValuesIn(kResults),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ResultText, NamesTheBytesLeftInTheOutput) {
    TConvertOutcome outcome;
    outcome.code = crOutputWriteError;
    outcome.file = "/data/C1_x";
    outcome.reason = "write failed: No space left on device";
    // With bytes already written, the text ends with their number in brackets, after the reason.
    outcome.outputBytes = 4096;
    EXPECT_EQ(ResultText(outcome), "Error : write error on output file: /data/C1_x: write failed: "
                                   "No space left on device (4096 bytes written)");
}

struct TChangeCase {
    const char* name;
    const char* table;
    std::string input;
    const char* shown;
};

void PrintTo(const TChangeCase& c, std::ostream* out) {
    *out << c.name;
}

class ResultTextOfChange : public testing::TestWithParam<TChangeCase> {};

// Whether a conversion changed any byte is found on the way, block by block:
// the cases put the one changing byte in the first block, far beyond it, or
// nowhere, through tables that keep ASCII as it is or not.
TEST_P(ResultTextOfChange, SaysWhenNoByteChanged) {
    const TChangeCase& c = GetParam();
    TTempDir dir;
    WriteBytes(dir / "t.tbl", c.table);
    WriteBytes(dir / "in.bin", c.input);
    TQuietHost host(false);

    const TConvertOutcome outcome =
        ConvertFileOutcome(dir / "t.tbl", dir / "in.bin", dir / "out.bin", host);

    // A conversion that changes nothing still succeeds with the same code.
    EXPECT_EQ(outcome.code, crDone);
    EXPECT_EQ(ResultText(outcome), c.shown);
    // The code alone cannot tell whether a byte changed, so the remark appears only when the whole
    // outcome is given.
    EXPECT_EQ(ResultText(outcome.code), "Done");
}

// Three MiB, or 3,145,728 bytes. This must stay above kChanges, which copies it: within one source
// file such objects are initialised in the order they are defined.
const std::string kLongAscii(3 << 20, 'x');

// Value 233 is the byte E9, so the first table leaves ASCII alone and the second row changes only
// its last byte, at offset 3,145,728. MappedToItself has an entry for x, but 120 stays 120: what
// counts is a byte that differs, not an entry that was used.
const TChangeCase kChanges[] = {
    {"AsciiThroughHighTable", "high\r\n233=69\r\n", kLongAscii, "Done (no byte changed)"},
    {"HighByteAtTheVeryEnd", "high\r\n233=69\r\n", kLongAscii + "\xE9", "Done"},
    {"LowByteAtTheVeryEnd", "low\r\n97=65\r\n", kLongAscii + "a", "Done"},
    {"HighBytesTheTableKeeps", "low\r\n97=65\r\n", std::string(1 << 20, '\xE9'),
     "Done (no byte changed)"},
    {"MappedToItself", "same\r\n120=120\r\n", "xxx", "Done (no byte changed)"},
    {"FirstByte", "low\r\n120=88\r\n", "xyz", "Done"},
};

INSTANTIATE_TEST_SUITE_P(Changes, ResultTextOfChange, testing::ValuesIn(kChanges),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ResultText, RejectsACodeConvertFileNeverGives) {
    // The cast makes a code that has no text; it must raise an error rather than yield an empty or
    // wrong text.
    EXPECT_THROW(ResultText(static_cast<TConvertResult>(6)), std::out_of_range);
}

} // namespace
