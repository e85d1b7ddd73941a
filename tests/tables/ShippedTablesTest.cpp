// The files in tables/ are exactly what the generator writes today, each is
// checked against a reference, and each is written in the readable form that
// people review: a description, then "$XX=$YY" lines in source order, every
// line ending in CR LF (a file of LF line ends would load as one description).
#include "Files.h"
#include "SampleTables.h"
#include "TableCases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <vector>

namespace {

std::set<std::string> GeneratedNames() {
    std::set<std::string> names;
    for (const auto& table : SampleTables())
        names.insert(table.fileName);
    return names;
}

TEST(ShippedTables, AreExactlyWhatTheGeneratorWritesToday) {
    for (const auto& table : SampleTables())
        EXPECT_EQ(ReadBytes(ShippedTablePath(table.fileName)), TableText(table))
            << table.fileName << " is stale: run scripts/generate-tables.sh";
}

TEST(ShippedTables, FolderHoldsTheGeneratedTablesAndNoOthers) {
    std::set<std::string> shipped;
    for (const auto& entry : std::filesystem::directory_iterator(TABLES_DIR))
        if (entry.path().extension() == ".tbl")
            shipped.insert(entry.path().filename().string());
    EXPECT_EQ(shipped, GeneratedNames());
}

TEST(ShippedTables, EveryGeneratedTableIsCheckedAgainstAReference) {
    std::set<std::string> checked;
    for (const auto& testCase : ShippedTableCases())
        checked.insert(testCase.fileName);
    EXPECT_EQ(checked, GeneratedNames());
}

// The lines of `text`, which must end every one of them in CR LF.
std::vector<std::string> CrLfLines(const std::string& name, const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << name << ": the last line has no CR LF";
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Source and target of a line "$XX=$YY" with upper-case hexadecimal digits.
std::optional<std::pair<int, int>> ParseHexMappingLine(const std::string& line) {
    const std::string digits = "0123456789ABCDEF";
    if (line.size() != 7 || line[0] != '$' || line[3] != '=' || line[4] != '$')
        return std::nullopt;
    int values[4];
    const std::size_t places[4] = {1, 2, 5, 6};
    for (int i = 0; i < 4; ++i) {
        const std::size_t digit = digits.find(line[places[i]]);
        if (digit == std::string::npos)
            return std::nullopt;
        values[i] = static_cast<int>(digit);
    }
    return std::pair{values[0] * 16 + values[1], values[2] * 16 + values[3]};
}

TEST(ShippedTables, DescriptionSaysWhatHappensToTheOtherBytes) {
    for (const auto& name : GeneratedNames()) {
        const std::string text = ReadBytes(ShippedTablePath(name));
        const std::string description = text.substr(0, text.find("\r\n"));
        EXPECT_TRUE(description.find("unchanged") != std::string::npos ||
                    description.find("every byte has its counterpart") != std::string::npos)
            << name << ": " << description;
        EXPECT_EQ(description.find_first_of("\n\x1A"), std::string::npos) << name;
    }
}

TEST(ShippedTables, MappingLinesAreChangedBytesInHexInSourceOrder) {
    for (const auto& name : GeneratedNames()) {
        const std::vector<std::string> lines = CrLfLines(name, ReadBytes(ShippedTablePath(name)));
        ASSERT_GE(lines.size(), 2u) << name << " maps nothing";
        int previousSource = -1;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const auto mapping = ParseHexMappingLine(lines[i]);
            ASSERT_TRUE(mapping) << name << ": " << lines[i];
            EXPECT_GT(mapping->first, previousSource) << name << ": " << lines[i];
            EXPECT_NE(mapping->first, mapping->second) << name << " names a byte that stays";
            previousSource = mapping->first;
        }
    }
}

} // namespace
