// Only the best reading of each output counts, so each detection asks for
// one answer: that keeps ranking 30 tables close to the cost of detecting
// 30 samples' best charset.
#include "charsets/TableRank.h"

#include <algorithm>

int TTableRank::Score() const {
    return detection.answers.empty() ? 0 : detection.answers.front().score;
}

std::vector<TTableRank> RankTables(const TCharsetDetector& detector, std::string_view sample,
                                   const std::vector<TRankedTable>& tables) {
    std::vector<TTableRank> ranks;
    ranks.push_back({kNoTableName, detector.Detect(sample, 1)});
    std::string output(sample.size(), '\0');
    for (const TRankedTable& table : tables) {
        std::transform(sample.begin(), sample.end(), output.begin(), [&table](char c) {
            return static_cast<char>(table.map[static_cast<unsigned char>(c)]);
        });
        ranks.push_back({table.name, detector.Detect(output, 1)});
    }
    // Text reads better than no text; texts compare as readings do.
    std::stable_sort(ranks.begin(), ranks.end(), [](const TTableRank& a, const TTableRank& b) {
        if (a.detection.answers.empty() || b.detection.answers.empty())
            return !a.detection.answers.empty() && b.detection.answers.empty();
        return ReadsBetter(a.detection.answers.front(), b.detection.answers.front());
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
