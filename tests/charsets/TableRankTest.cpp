// Tables ranked by how their output of a sample reads.
#include "charsets/TableRank.h"
#include "SampleTexts.h"
#include "charsets/MadeTable.h"
#include "charsets/ShippedModels.h"

#include <gtest/gtest.h>

namespace {

TRankedTable Table(const std::string& from, const std::string& to) {
    TRankedTable table{MadeTableFileName(from, to), {}};
    const TMadeTable made = MakeTable(from, to);
    for (unsigned byte = 0; byte < 256; ++byte)
        table.map[byte] = made.mapping[byte].value_or(static_cast<std::uint8_t>(byte));
    return table;
}

class TableRanking : public testing::Test {
protected:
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
    ASSERT_EQ(ranks.size(), 4u);
    EXPECT_EQ(ranks[0].name, "cp866-to-cp1251.tbl");
    EXPECT_EQ(ReadsAsText(ranks[0].detection), "Russian, CP1251");
    EXPECT_GE(ranks[0].Score(), 80);
    for (std::size_t i = 1; i < ranks.size(); ++i)
        EXPECT_LT(ranks[i].Score(), ranks[0].Score() - 20) << ranks[i].name;
}

TEST_F(TableRanking, TheSampleAsItIsIsRankedAsNoTable) {
    const std::string sample = Encoded(SampleText("German"), "CP1252");
    const std::vector<TTableRank> ranks =
        RankTables(m_Detector, sample, {Table("CP850", "CP1252")});
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0].name, kNoTableName);
    EXPECT_EQ(ranks[0].detection.answers.at(0).language, "German");
    EXPECT_TRUE(ReadsBetter(ranks[0].detection.answers.at(0), ranks[1].detection.answers.at(0)));
}

TEST_F(TableRanking, OutputsThatReadAlikeKeepTheGivenOrder) {
    const std::vector<TTableRank> ranks =
        RankTables(m_Detector, SampleText("English"), {Table("CP1252", "ISO-8859-1")});
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0].name, kNoTableName);
    EXPECT_EQ(ranks[0].Score(), ranks[1].Score());
    EXPECT_EQ(ReadsAsText(ranks[1].detection), "English, ASCII");
}

TEST_F(TableRanking, WhatOutputsReadAs) {
    EXPECT_EQ(ReadsAsText(m_Detector.Detect("", 1)), "empty");
    EXPECT_EQ(ReadsAsText(m_Detector.Detect(std::string(100, '\0'), 1)), "not text");
}

} // namespace
