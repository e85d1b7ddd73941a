// Whether a conversion changed any byte: wherever in the file the first
// changed byte stands (a block, the stretches inside one, the very end), with
// the copy on two threads or on one, and never for a table whose lines map
// bytes onto themselves.
#include "engine/Converter.h"

#include "ConvertTestSupport.h"
#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <system_error>

namespace {

struct TChangedCase {
    const char* name;
    std::size_t size;
    /// Where an 'A', which the table changes, stands; npos for nowhere.
    std::size_t changedAt;
    bool expected;
};

void PrintTo(const TChangedCase& value, std::ostream* os) {
    *os << value.name;
}

constexpr std::size_t kNone = std::string::npos;
// Past the copier's four blocks of 256 KiB, so that the ring comes round.
constexpr std::size_t kLarge = 1300 * 1024 + 17;

const std::string kTable = "A to a, b onto itself\r\n65=97\r\n98=98\r\n";

std::string CaseName(const testing::TestParamInfo<std::tuple<TChangedCase, bool>>& param) {
    return std::string(std::get<0>(param.param).name) +
           (std::get<1>(param.param) ? "TwoThreads" : "OneThread");
}

} // namespace

class ConvertChanged : public testing::TestWithParam<std::tuple<TChangedCase, bool>> {
protected:
    TTempDir dir;
    std::string table = dir / "t.tbl";
    std::string input = dir / "in.bin";
    std::string output = dir / "out.bin";
    TRecordingHost host;
};

TEST_P(ConvertChanged, TheOutcomeSaysWhetherAnyByteChanged) {
    const auto& [changedCase, threaded] = GetParam();
    std::string bytes(changedCase.size, 'b');
    for (std::size_t i = 0; i < bytes.size(); i += 7)
        bytes[i] = 'x';
    if (changedCase.changedAt != kNone)
        bytes[changedCase.changedAt] = 'A';
    WriteBytes(table, kTable);
    WriteBytes(input, bytes);

    TConverter converter(threaded ? TThreadStarter(StartThread) : NoThread());
    const TConvertOutcome outcome =
        converter.Convert(table, input, TOutputTarget{output, false}, host);

    ASSERT_EQ(outcome.code, crDone) << outcome.reason;
    EXPECT_EQ(outcome.bytesChanged, changedCase.expected);
    std::string expected = bytes;
    if (changedCase.changedAt != kNone)
        expected[changedCase.changedAt] = 'a';
    EXPECT_TRUE(ReadBytes(output) == expected) << "the output differs from the translation";
}

INSTANTIATE_TEST_SUITE_P(
    Engine, ConvertChanged,
    testing::Combine(
        testing::Values(TChangedCase{"SmallUnchanged", 100, kNone, false},
                        TChangedCase{"SmallFirstByte", 100, 0, true},
                        TChangedCase{"SmallLastByte", 100, 99, true},
                        TChangedCase{"LargeUnchanged", kLarge, kNone, false},
                        TChangedCase{"LargeSecondStretch", kLarge, 16 * 1024 + 3, true},
                        TChangedCase{"LargeThirdBlock", kLarge, 2 * 256 * 1024 + 1, true},
                        TChangedCase{"LargeLastByte", kLarge, kLarge - 1, true}),
        testing::Bool()),
    CaseName);
