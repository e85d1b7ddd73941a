// Tables ranked by how their output of a sample reads.
#include "charsets/TableRank.h"
#include "SampleTexts.h"
#include "charsets/MadeTable.h"
#include "charsets/ShippedModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

// Makes the table from one charset to another in the form that the ranking takes, with the file
// name that the tests expect, such as "cp866-to-cp1251.tbl", and with its target stated.
TRankedTable Table(const std::string& from, const std::string& to) {
    TRankedTable table{MadeTableFileName(from, to), {}, to};
    const TMadeTable made = MakeTable(from, to);
    // A byte without a counterpart in the target keeps its value, so that all 256 entries are
    // filled.
    for (unsigned byte = 0; byte < 256; ++byte)
        table.map[byte] = made.mapping[byte].value_or(static_cast<std::uint8_t>(byte));
    return table;
}

class TableRanking : public testing::Test {
protected:
    // Made anew for each test, as googletest makes a new fixture object each time.
    TCharsetDetector m_Detector = SystemCharsetDetector();
};

TEST_F(TableRanking, TheTableThatMakesTextOfTheSampleIsFirst) {
    const std::string sample = Encoded(SampleText("Russian"), "CP866");
    // Into a charset that the detector leaves out, so that only the right
    // table's output reads as Russian text in it.
    const TCharsetDetector detector({DecodeCharset("CP1251")}, ShippedLanguageModels());
    const std::vector<TTableRank> ranks = RankTables(
        detector, sample,
        {Table("KOI8-R", "CP1251"), Table("CP866", "CP1251"), Table("ISO-8859-5", "CP1251")});
    // Three tables give four ranks, because the sample without a table is ranked along with them.
    ASSERT_EQ(ranks.size(), 4u);
    EXPECT_EQ(ranks[0].name, "cp866-to-cp1251.tbl");
    EXPECT_EQ(ReadsAsText(ranks[0].detection), "Russian, CP1251");
    EXPECT_GE(ranks[0].Score(), 80);
    // Not only first but first by more than 20 points, also ahead of the unconverted sample, whose
    // CP866 bytes do not read as Russian in CP1251.
    for (std::size_t i = 1; i < ranks.size(); ++i)
        EXPECT_LT(ranks[i].Score(), ranks[0].Score() - 20) << ranks[i].name;
}

// A file in one charset of a family, and tables from each of the family's
// charsets into one target: the table from the file's charset must come
// first, though the other tables' outputs read as text in some other charset.
struct TRankCase {
    const char* name;
    const char* language;
    const char* charset;
    const char* target;
    // Must contain `charset`, since the test expects the table made from it. The order matters
    // where two tables give the same output.
    std::vector<std::string> sources;
};

void PrintTo(const TRankCase& rankCase, std::ostream* out) {
    *out << rankCase.name;
}

class RightTableFirst : public TableRanking, public testing::WithParamInterface<TRankCase> {};

TEST_P(RightTableFirst, TheTableFromTheFilesCharsetIsTheFirstTable) {
    const TRankCase& rankCase = GetParam();
    const std::string sample = Encoded(SampleText(rankCase.language), rankCase.charset);
    std::vector<TRankedTable> tables;
    for (const std::string& source : rankCase.sources)
        tables.push_back(Table(source, rankCase.target));
    const std::vector<TTableRank> ranks = RankTables(m_Detector, sample, tables);
    // The unconverted sample is passed over: it reads as text in its own charset and may well
    // stand at the top. What counts is the first entry that is a table.
    const auto first = std::find_if(ranks.begin(), ranks.end(), [](const TTableRank& rank) {
        return rank.name != kNoTableName;
    });
    ASSERT_NE(first, ranks.end());
    EXPECT_EQ(first->name, MadeTableFileName(rankCase.charset, rankCase.target));
    // The output must be read in the table's target, not in another charset in which it may also
    // look like text: "Russian, KOI8-R" for the first case.
    EXPECT_EQ(ReadsAsText(first->detection),
              std::string(rankCase.language) + ", " + rankCase.target);
}

const std::vector<std::string> kCyrillic{"CP1251", "CP866", "ISO-8859-5", "MAC-CYRILLIC", "KOI8-U"};
const std::vector<std::string> kWestern{"CP1252",    "CP850",  "CP437",
                                        "MACINTOSH", "IBM037", "IBM500"};
const std::vector<std::string> kCentral{"ISO-8859-2", "CP852", "CP1250"};

// Two cases rest on the order of kWestern. The French sample has none of the signs, such as
// brackets, in which IBM037 and IBM500 differ, and CP850 and CP437 have the German letters at the
// same places. Each pair thus gives the same output, and the right table comes first only because
// its charset is listed before the other.
INSTANTIATE_TEST_SUITE_P(
    Families, RightTableFirst,
    testing::Values(TRankCase{"RussianCp1251", "Russian", "CP1251", "KOI8-R", kCyrillic},
                    TRankCase{"RussianCp866", "Russian", "CP866", "KOI8-R", kCyrillic},
                    TRankCase{"GermanCp850", "German", "CP850", "ISO-8859-1", kWestern},
                    TRankCase{"FrenchIbm037", "French", "IBM037", "ISO-8859-1", kWestern},
                    TRankCase{"PolishCp852", "Polish", "CP852", "CP1250", kCentral}),
    [](const testing::TestParamInfo<TRankCase>& testInfo) {
        return std::string(testInfo.param.name);
    });

TEST_F(TableRanking, ATableWithoutTargetIsReadInEveryCharset) {
    const std::string sample = Encoded(SampleText("Russian"), "CP866");
    TRankedTable table = Table("CP866", "KOI8-R");
    // Table() always states the target, so it is taken away here. The output then has to be
    // recognised by its bytes alone, as the file is.
    table.target.clear();
    const std::vector<TTableRank> ranks = RankTables(m_Detector, sample, {table});
    ASSERT_EQ(ranks.size(), 2u);
    for (const TTableRank& rank : ranks)
        EXPECT_EQ(rank.detection.answers.at(0).language, "Russian") << rank.name;
}

TEST_F(TableRanking, ATargetKnownByAnAliasIsTheDetectorsCharset) {
    const std::string sample = Encoded(SampleText("Russian"), "CP1251");
    TRankedTable table = Table("CP1251", "KOI8-R");
    table.target = "koi8r";
    const std::vector<TTableRank> ranks = RankTables(m_Detector, sample, {table});
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0].name, table.name);
    EXPECT_EQ(ReadsAsText(ranks[0].detection), "Russian, KOI8-R");
}

TEST_F(TableRanking, AnAsciiOutputReadsAsAsciiOnlyWhereTheTargetSaysSo) {
    const std::string sample = SampleText("English");
    // Changes no byte but claims to write IBM037, so both entries have the same bytes and only the
    // stated target sets them apart.
    TRankedTable identity{"same.tbl", {}, "IBM037"};
    for (unsigned byte = 0; byte < 256; ++byte)
        identity.map[byte] = static_cast<std::uint8_t>(byte);
    const std::vector<TTableRank> ranks = RankTables(m_Detector, sample, {identity});
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ReadsAsText(ranks[0].detection), "English, ASCII");
    // ASCII's bytes are no text in EBCDIC.
    EXPECT_EQ(ranks[1].name, "same.tbl");
    // The stated target binds the reading: the output is not read as ASCII, though the same bytes
    // without a table are.
    EXPECT_EQ(ReadsAsText(ranks[1].detection), "not text");
}

TEST_F(TableRanking, OfOutputsThatReadAlikeTheLeastChangedComesFirst) {
    // The models do not tell case: upper-cased text reads as well as the
    // file does, as the file rightly converted into EBCDIC does.
    const std::string sample = Encoded(SampleText("Turkish"), "ISO-8859-9");
    TRankedTable upper{"upper.tbl", {}, ""};
    // Moves a to z onto A to Z, which lie 32 lower: 97 becomes 65. Bytes from 0x80 on stay, so the
    // Turkish letters beyond ASCII keep their case.
    for (unsigned byte = 0; byte < 256; ++byte)
        upper.map[byte] = static_cast<std::uint8_t>(byte >= 'a' && byte <= 'z' ? byte - 32 : byte);
    // The right order is not the given one: the CP1254 table is passed last and must come out as
    // the first table. The sample's characters have the same bytes in ISO-8859-9 and CP1254, so it
    // changes none of them, while the other two change many.
    const std::vector<TTableRank> ranks = RankTables(
        m_Detector, sample, {upper, Table("ISO-8859-9", "IBM1026"), Table("ISO-8859-9", "CP1254")});
    ASSERT_EQ(ranks.size(), 4u);
    EXPECT_EQ(ranks[0].name, kNoTableName);
    EXPECT_EQ(ranks[1].name, "iso-8859-9-to-cp1254.tbl");
    EXPECT_LT(ranks[1].changedBytes, ranks[2].changedBytes);
    // With all scores equal, the order can only come from the rules for ties.
    for (const TTableRank& rank : ranks)
        EXPECT_EQ(rank.Score(), ranks[0].Score()) << rank.name;
}

TEST_F(TableRanking, OfOutputsThatReadAlikeOneReadInItsTargetComesFirst) {
    // The upper-casing table changes no byte of Cyrillic text, and reads
    // as the file does; the table into KOI8-R reads as well, in the charset
    // that the tables convert into, which the file is not in yet.
    const std::string sample = Encoded(SampleText("Russian"), "CP1251");
    TRankedTable upper{"upper.tbl", {}, ""};
    for (unsigned byte = 0; byte < 256; ++byte)
        upper.map[byte] = static_cast<std::uint8_t>(byte >= 'a' && byte <= 'z' ? byte - 32 : byte);
    const std::vector<TTableRank> ranks =
        RankTables(m_Detector, sample, {upper, Table("CP1251", "KOI8-R")});
    ASSERT_EQ(ranks.size(), 3u);
    EXPECT_EQ(ranks[0].name, "cp1251-to-koi8-r.tbl");
    EXPECT_TRUE(ranks[0].readInTarget);
    EXPECT_EQ(ranks[0].tablesIntoReading, 1u);
    EXPECT_EQ(ranks[1].name, kNoTableName);
    EXPECT_EQ(ranks[2].name, "upper.tbl");
    EXPECT_FALSE(ranks[2].readInTarget);
    EXPECT_LE(ranks[2].changedBytes, ranks[0].changedBytes);
    for (const TTableRank& rank : ranks)
        EXPECT_EQ(rank.Score(), ranks[0].Score()) << rank.name;
}

TEST_F(TableRanking, AFileInTheCharsetThatMostTablesConvertIntoNeedsNoTable) {
    // Text in Latin-1 reads as well through a table into CP850, but more
    // tables convert into Latin-1: the file needs none.
    const std::string sample = Encoded(SampleText("German"), "ISO-8859-1");
    const std::vector<TTableRank> ranks = RankTables(
        m_Detector, sample,
        {Table("ISO-8859-1", "CP850"), Table("CP850", "ISO-8859-1"), Table("CP437", "ISO-8859-1")});
    ASSERT_EQ(ranks.size(), 4u);
    EXPECT_EQ(ranks[0].name, kNoTableName);
    const auto intoCp850 = std::find_if(ranks.begin(), ranks.end(), [](const TTableRank& rank) {
        return rank.name == "iso-8859-1-to-cp850.tbl";
    });
    ASSERT_NE(intoCp850, ranks.end());
    EXPECT_EQ(intoCp850->Score(), ranks[0].Score());
    EXPECT_EQ(ReadsAsText(intoCp850->detection), "German, CP850");
    // ... while text in CP850 needs a table into Latin-1 (German reads
    // alike in CP850 and CP437).
    const std::vector<TTableRank> fromCp850 = RankTables(
        m_Detector, Encoded(SampleText("German"), "CP850"),
        {Table("ISO-8859-1", "CP850"), Table("CP850", "ISO-8859-1"), Table("CP437", "ISO-8859-1")});
    EXPECT_NE(fromCp850[0].name, kNoTableName);
    EXPECT_EQ(ReadsAsText(fromCp850[0].detection), "German, ISO-8859-1");
}

TEST_F(TableRanking, TheSampleAsItIsIsRankedAsNoTable) {
    const std::string sample = Encoded(SampleText("German"), "CP1252");
    // A wrong table for a file that is right already: it takes ü, 0xFC in CP1252, for the ³ that
    // CP850 has there, and so spoils the umlauts.
    const std::vector<TTableRank> ranks =
        RankTables(m_Detector, sample, {Table("CP850", "CP1252")});
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0].name, kNoTableName);
    EXPECT_EQ(ranks[0].detection.answers.at(0).language, "German");
    // The language alone would not show the harm, as the plain letters stay German. The
    // unconverted file has to read strictly better.
    EXPECT_TRUE(ReadsBetter(ranks[0].detection.answers.at(0), ranks[1].detection.answers.at(0)));
}

TEST_F(TableRanking, OutputsThatReadAlikeKeepTheGivenOrder) {
    // Both charsets hold ASCII at the same places, so the table leaves the English text as it is
    // and the two entries tie in full. The unconverted sample then stays ahead of the table.
    const std::vector<TTableRank> ranks =
        RankTables(m_Detector, SampleText("English"), {Table("CP1252", "ISO-8859-1")});
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0].name, kNoTableName);
    EXPECT_EQ(ranks[0].Score(), ranks[1].Score());
    EXPECT_EQ(ReadsAsText(ranks[1].detection), "English, ASCII");
}

TEST_F(TableRanking, WhatOutputsReadAs) {
    EXPECT_EQ(ReadsAsText(m_Detector.Detect("", 1)), "empty");
    // The 100 zero bytes need the explicit count, as in the samples above. They are a sample with
    // contents, so the answer differs from that for the empty one.
    EXPECT_EQ(ReadsAsText(m_Detector.Detect(std::string(100, '\0'), 1)), "not text");
}

} // namespace
