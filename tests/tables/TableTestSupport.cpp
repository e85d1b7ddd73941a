/*
 * Checks a shipped table end to end: the 256 byte values go into a file in a temporary folder,
 * ConvertFile writes a converted copy beside it, and the copy is read back and compared byte by
 * byte with the expected map. The host it passes ignores progress and event calls.
 */
#include "TableTestSupport.h"

#include "Files.h"
#include "TempDir.h"
#include "engine/ConvertFile.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class TSilentHost : public IConvertHost {
public:
    void ShowProgress(std::int64_t, std::int64_t) override {}
    void ProcessPendingEvents() override {}
};

} // namespace

std::string ShippedTablePath(const std::string& fileName) {
    return std::string(TABLES_DIR) + "/" + fileName;
}

void ExpectConvertsAllByteValues(const std::string& fileName, const TTranslationMap& expected) {
    TTempDir dir;
    std::string allBytes;
    for (unsigned value = 0; value < 256; ++value)
        allBytes += static_cast<char>(value);
    WriteBytes(dir / "all-bytes", allBytes);
    TSilentHost host;

    ASSERT_EQ(ConvertFile(ShippedTablePath(fileName), dir / "all-bytes", dir / "converted", host),
              crDone);

    const std::string converted = ReadBytes(dir / "converted");
    // The loop below indexes 256 bytes, so a copy of another length must end the check here.
    ASSERT_EQ(converted.size(), 256u);
    for (unsigned value = 0; value < 256; ++value)
        EXPECT_EQ(static_cast<std::uint8_t>(converted[value]), expected[value])
            << fileName << ", byte " << value;
}

// Cuts the last four characters whatever they are: "latin1-to-cp850.tbl" gives "latin1_to_cp850".
// GoogleTest takes only letters, digits and underscores in parameter names.
std::string TestNameOf(const std::string& fileName) {
    std::string name = fileName.substr(0, fileName.size() - 4);
    for (char& c : name)
        c = c == '-' ? '_' : c;
    return name;
}
