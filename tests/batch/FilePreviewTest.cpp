// What a table does to a file without writing: the preview's start of the
// file, the dry run's count over a whole file, and their texts.
#include "batch/FilePreview.h"

#include "runtime/IoError.h"

#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

// Checks previews, whole-file counts and their texts against a table that changes a single byte
// value, so that each expected count is simply the number of 'a' bytes read. The file tests write
// into a temporary folder and read the file back through PreviewFile or CountFileChanges. The hex
// and count-text tests need no file: they pass hand-made values straight to the formatting
// functions.
TTranslationMap AToB() {
    TTranslationMap map;
    for (int byte = 0; byte < 256; ++byte)
        map[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(byte);
    map['a'] = 'b';
    return map;
}

TEST(FilePreview, TakesAtMostTheLimitAndCountsItsChangedBytes) {
    TTempDir dir;
    WriteBytes(dir / "x", "xa" + std::string(100, 'a'));

    // The limit of 10 takes the x and nine of the hundred 'a' bytes, so 9 change; the 91 beyond
    // the limit must not be counted.
    const TFilePreview preview = PreviewFile(AToB(), dir / "x", 10);

    EXPECT_EQ(preview.before, "xa" + std::string(8, 'a'));
    EXPECT_EQ(preview.after, "xb" + std::string(8, 'b'));
    EXPECT_EQ(preview.changed, 9);
}

TEST(FilePreview, AVanishedFileRaisesFileNotFound) {
    TTempDir dir;
    EXPECT_THROW(PreviewFile(AToB(), dir / "gone"), EInOutError);
}

TEST(FilePreview, CountsTheWholeFileBeyondOneBlock) {
    TTempDir dir;
    // The only bytes that change are the last two, after 614,400 that stay, so a count that
    // stopped early would give 0.
    WriteBytes(dir / "x", std::string(600 * 1024, 'z') + "aa");

    const TChangeCount count = CountFileChanges(AToB(), dir / "x");

    EXPECT_EQ(count.size, 600 * 1024 + 2);
    EXPECT_EQ(count.changed, 2);
}

TEST(FilePreview, HexMarksEachChangedByteAndPadsTheLastRow) {
    // Nine bytes fill one row of eight and leave one byte for a short second row.
    const TFilePreview preview{"abcdefghi", "bbcdefghi", 1};

    // The star takes the place of the space after a changed byte: 61 became 62, so the after side
    // starts with 62*62, where the second 62 is the unchanged b.
    EXPECT_EQ(PreviewHex(preview),
              "offset    before                             after\n"
              "00000000  61 62 63 64 65 66 67 68  abcdefgh  62*62 63 64 65 66 67 68  bbcdefgh\n"
              "00000008  69                       i         69                       i       \n"
              "1 of 9 bytes change\n");
}

TEST(FilePreview, StackedHexPutsTheAfterSideUnderTheBeforeSideInHalfTheWidth) {
    const TFilePreview preview{"abcdefghi", "bbcdefghi", 1};

    // An after row starts with ten spaces, the width of the eight offset digits and the gap behind
    // them, so that its bytes stand under those they replace.
    EXPECT_EQ(PreviewHexRows(preview, THexLayout::Stacked),
              "offset    before, after under it\n"
              "00000000  61 62 63 64 65 66 67 68  abcdefgh\n"
              "          62*62 63 64 65 66 67 68  bbcdefgh\n"
              "00000008  69                       i       \n"
              "          69                       i       \n");
    // The window's pane shows the count on its own line, never in the dump.
    EXPECT_EQ(PreviewHexRows(preview, THexLayout::SideBySide).find("change"), std::string::npos);
}

struct TCountCase {
    std::int64_t changed;
    std::int64_t size;
    const char* text;
};

void PrintTo(const TCountCase& c, std::ostream* out) {
    *out << c.text;
}

class ChangeCountTextTest : public testing::TestWithParam<TCountCase> {};

TEST_P(ChangeCountTextTest, GroupsThousands) {
    EXPECT_EQ(ChangeCountText(GetParam().changed, GetParam().size), GetParam().text);
}

// The rows 999 and 1,000 sit on either side of the first comma, and 1 of 1 is the row that needs
// the singular wording.
INSTANTIATE_TEST_SUITE_P(Counts, ChangeCountTextTest,
                         testing::Values(TCountCase{1204, 4096, "1,204 of 4,096 bytes change"},
                                         TCountCase{0, 0, "0 of 0 bytes change"},
                                         TCountCase{1, 1, "1 of 1 byte changes"},
                                         TCountCase{999, 1000, "999 of 1,000 bytes change"},
                                         TCountCase{1234567, 12345678,
                                                    "1,234,567 of 12,345,678 bytes change"}));

} // namespace
