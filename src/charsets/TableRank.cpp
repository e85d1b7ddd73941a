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
    // Text reads better than no text; texts compare as readings do. The
    // models do not tell upper from lower case, and a text reads as well
    // in any charset it is rightly converted into, so readings tie. Then a
    // table that converts into a charset it names comes first (a table
    // that only changes case, read in whichever charset reads it best,
    // does not outrank it), and then the table that changes less of the
    // file (one into EBCDIC does not outrank one that only converts the
    // file's few letters outside ASCII). The file as it is, which needs no
    // table, comes before any table that reads as well.
    std::stable_sort(ranks.begin(), ranks.end(), [](const TTableRank& a, const TTableRank& b) {
        if (a.detection.answers.empty() || b.detection.answers.empty())
            return !a.detection.answers.empty() && b.detection.answers.empty();
        const TTextAnswer& first = a.detection.answers.front();
        const TTextAnswer& second = b.detection.answers.front();
        if (ReadsBetter(first, second) || ReadsBetter(second, first))
            return ReadsBetter(first, second);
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
