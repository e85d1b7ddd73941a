// The tables of a tables folder and their description lines.
#include "session/TableFiles.h"

#include "Files.h"
#include "IoErrorAssert.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(TableNames, ListsTheTablesOfTheFolderOnly) {
    TTempDir dir;
    const std::string tables = dir / "tables/";
    MakeDir(tables);
    WriteBytes(tables + "a.tbl", "A\r\n");
    WriteBytes(tables + "B.TBL", "B\r\n");
    WriteBytes(tables + "notes.txt", "no table\r\n");
    // The suffix has to end the name: a.tbl.bak contains ".tbl" and is still left out, while B.TBL
    // counts although its suffix is in capitals.
    WriteBytes(tables + "a.tbl.bak", "no table\r\n");
    MakeDir(tables + "sub");
    WriteBytes(tables + "sub/c.tbl", "deeper\r\n");

    std::vector<std::string> names = TableNames(tables);
    // Comparing vectors depends on order, so the names are sorted first; by byte value 'B' (66)
    // comes before 'a' (97).
    std::sort(names.begin(), names.end());

    EXPECT_EQ(names, (std::vector<std::string>{"B.TBL", "a.tbl"}));
    EXPECT_TRUE(TableNames(dir / "missing/").empty());
}

TEST(TableDescription, IsTheFirstLineAsItStands) {
    TTempDir dir;
    WriteBytes(dir / "t.tbl", "  EBCDIC to Latin-1 \r\n65=97\r\n");
    WriteBytes(dir / "empty.tbl", "");
    // Only the line end, CR and LF, is cut off; the blanks on both sides belong to the
    // description.
    EXPECT_EQ(TableDescription(dir / "t.tbl"), "  EBCDIC to Latin-1 ");
    EXPECT_EQ(TableDescription(dir / "empty.tbl"), "");
    EXPECT_IO_ERROR(TableDescription(dir / "gone.tbl"), 2, "File not found");
}

} // namespace
