// Which table makes readable text of a sample: each table's output scored
// as text of the charset the table converts into.
#pragma once

#include "charsets/CharsetDetector.h"
#include "engine/ConversionTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A table to rank, loaded.
struct TRankedTable {
    /// The table's name as -t takes it.
    std::string name;
    TTranslationMap map{};
    /// The charset the table converts into (TableTarget); empty when the
    /// table does not say.
    std::string target;
};

/// How well one table's output reads.
struct TTableRank {
    std::string name;
    /// What the output reads as; its score is the rank's.
    TDetection detection;
    /// How many bytes of the sample the table changed.
    std::size_t changedBytes = 0;
    /// Whether the output was read in the table's target charset (rather
    /// than in whichever charset reads it best).
    bool readInTarget = false;
    /// How many of the ranked tables convert into the charset that the
    /// output reads in (the most, of the charsets that read it alike).
    std::size_t tablesIntoReading = 0;

    /// The best reading's score; 0 when the output is no text.
    int Score() const;
};

/// The table file `path`, named `name`, whose description line is
/// `description`, loaded for ranking; nothing when it does not load.
std::optional<TRankedTable> LoadRankedTable(const std::string& name, const std::string& path,
                                            const std::string& description);

/// The name under which the sample as it is, through no table, is ranked.
inline constexpr char kNoTableName[] = "-";

/// The sample as it is (named kNoTableName) and its output through each of
/// `tables`, best first (by the scores of their best readings); of outputs
/// of one score, those read in a charset that more of `tables` convert into
/// first, then the lower cost, then the sample as it is, then those read in
/// their table's target, then those with fewer bytes changed, then in the
/// given order. A table's output is read in the table's target charset; the
/// sample as it is, and the output of a table whose target the detector
/// does not know, in every charset of the detector.
std::vector<TTableRank> RankTables(const TCharsetDetector& detector, std::string_view sample,
                                   const std::vector<TRankedTable>& tables);

/// What a detection reads as, for a person: "Russian, KOI8-R" (the
/// charsets that read it alike joined by ","), "English, ASCII", "not
/// text" or "empty".
std::string ReadsAsText(const TDetection& detection);
