// Only the best reading of each output counts, so each detection asks for
// one answer: that keeps ranking 30 tables close to the cost of detecting
// 30 samples' best charset.
//
// An output is read in its table's target charset, not in whichever charset
// reads it best: among some 230 charsets, the output of a wrong table (a
// permutation of the sample's letters) often reads well in another one,
// which made the wrong tables rank first.
#include "charsets/TableRank.h"

#include "charsets/TableTarget.h"

#include <algorithm>
#include <map>
#include <optional>

std::optional<TRankedTable> LoadRankedTable(const std::string& name, const std::string& path,
                                            const std::string& description) {
    TRankedTable table{name, {}, TableTarget(name, description)};
    if (!LoadConversionTable(path, table.map))
        return std::nullopt;
    return table;
}

int TTableRank::Score() const {
    return detection.answers.empty() ? 0 : detection.answers.front().score;
}

namespace {

// How many of the tables convert into each charset, by its name.
using TTargetCounts = std::map<std::string, std::size_t>;

bool KeepsAscii(const TCharsetDecoding& decoding) {
    for (char32_t byte = 0x20; byte < 0x7F; ++byte)
        if (decoding.characters[byte] != byte)
            return false;
    return true;
}

std::size_t TablesIntoReading(const TDetection& detection, const TTargetCounts& counts) {
    std::size_t most = 0;
    if (!detection.answers.empty())
        for (const std::string& charset : detection.answers.front().charsets)
            if (const auto found = counts.find(charset); found != counts.end())
                most = std::max(most, found->second);
    return most;
}

} // namespace

std::vector<TTableRank> RankTables(const TCharsetDetector& detector, std::string_view sample,
                                   const std::vector<TRankedTable>& tables) {
    std::vector<TTableRank> ranks;
    ranks.push_back({kNoTableName, detector.Detect(sample, 1), 0, false});
    std::string output(sample.size(), '\0');
    std::map<std::string, std::optional<std::size_t>> targets;
    for (const TRankedTable& table : tables) {
        std::transform(sample.begin(), sample.end(), output.begin(), [&table](char c) {
            return static_cast<char>(table.map[static_cast<unsigned char>(c)]);
        });
        auto target = targets.find(table.target);
        if (target == targets.end())
            target = targets
                         .emplace(table.target, table.target.empty()
                                                    ? std::nullopt
                                                    : detector.FindCharset(table.target))
                         .first;
        std::size_t changed = 0;
        for (std::size_t i = 0; i < sample.size(); ++i)
            changed += sample[i] != output[i] ? 1u : 0u;
        ranks.push_back({table.name,
                         target->second ? detector.DetectIn(output, *target->second)
                                        : detector.Detect(output, 1),
                         changed, target->second.has_value()});
    }
    TTargetCounts targetCounts;
    for (const TRankedTable& table : tables)
        if (const std::optional<std::size_t> target = targets.at(table.target)) {
            const TCharsetDecoding& decoding = detector.Charsets()[*target];
            ++targetCounts[decoding.name];
            // Plain ASCII reads alike in every charset that keeps it.
            if (KeepsAscii(decoding))
                ++targetCounts["ASCII"];
        }
    for (TTableRank& rank : ranks)
        rank.tablesIntoReading = TablesIntoReading(rank.detection, targetCounts);
    // Text reads better than no text; texts compare by score. Outputs of
    // one score read alike to a person: the models do not tell upper from
    // lower case, a text reads as well in any charset it is rightly
    // converted into, and what is left apart (a character that the target
    // lacks, punctuation that a case table turned into a space) is less
    // than a point. Of those, the reading in the charset that most tables
    // convert into comes first: it is the one the user converts files
    // into, so a file in CP850 beside tables into Latin-1 needs
    // cp850-to-latin1, though it reads as well as it is (as CP850, which
    // only latin1-to-cp850 converts into). Then the lower cost; then, of
    // outputs that read exactly alike, the file as it is, which needs no
    // table; then a table that converts into a charset it names (a table
    // that only changes case, read in whichever charset reads it best,
    // does not outrank it); then the table that changes less of the file
    // (one into EBCDIC does not outrank one that only converts the file's
    // few letters outside ASCII).
    std::stable_sort(ranks.begin(), ranks.end(), [](const TTableRank& a, const TTableRank& b) {
        if (a.detection.answers.empty() || b.detection.answers.empty())
            return !a.detection.answers.empty() && b.detection.answers.empty();
        const TTextAnswer& first = a.detection.answers.front();
        const TTextAnswer& second = b.detection.answers.front();
        if (first.score != second.score)
            return first.score > second.score;
        if (a.tablesIntoReading != b.tablesIntoReading)
            return a.tablesIntoReading > b.tablesIntoReading;
        if (first.cost != second.cost)
            return first.cost < second.cost;
        if (a.name == kNoTableName || b.name == kNoTableName)
            return a.name == kNoTableName;
        if (a.readInTarget != b.readInTarget)
            return a.readInTarget;
        return a.changedBytes < b.changedBytes;
    });
    return ranks;
}

std::string ReadsAsText(const TDetection& detection) {
    switch (detection.kind) {
    case TSampleKind::Empty:
        return "empty";
    case TSampleKind::NotText:
        return "not text";
    default:
        break;
    }
    const TTextAnswer& best = detection.answers.front();
    return best.language + ", " + CharsetsText(best);
}
