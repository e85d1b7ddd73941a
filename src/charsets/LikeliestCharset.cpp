// The charsets a preview shows a file through when the user chose none.
#include "charsets/LikeliestCharset.h"

#include "charsets/DisplayCharset.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Where several charsets read a sample alike, the best-known of them is
// named: a user recognises KOI8-R where ECMA-CYRILLIC, which reads Russian
// alike, says little. Latin-1 first, as the preview's default.
const char* const kBestKnown[] = {
    kDefaultDisplayCharset,
    "CP1252",
    "ISO-8859-15",
    "CP1250",
    "ISO-8859-2",
    "CP1251",
    "KOI8-R",
    "KOI8-U",
    "CP866",
    "ISO-8859-5",
    "CP1253",
    "ISO-8859-7",
    "CP1254",
    "ISO-8859-9",
    "CP1255",
    "ISO-8859-8",
    "CP1256",
    "ISO-8859-6",
    "CP1257",
    "ISO-8859-13",
    "CP437",
    "CP850",
    "CP852",
    "CP737",
    "CP857",
    "MACINTOSH",
    "IBM037",
    "IBM500",
    "IBM1047",
};

// The best-known of `charsets` (at least one).
std::string BestKnown(const std::vector<std::string>& charsets) {
    for (const char* known : kBestKnown)
        if (std::find(charsets.begin(), charsets.end(), known) != charsets.end())
            return known;
    return charsets.front();
}

} // namespace

std::string LikeliestCharset(const TCharsetDetector& detector, std::string_view sample) {
    const TDetection detection = detector.Detect(sample, 1);
    if (detection.kind != TSampleKind::Text || detection.answers.empty() ||
        detection.answers.front().charsets.empty())
        return kDefaultDisplayCharset;
    return BestKnown(detection.answers.front().charsets);
}

TDisplayCharsets LikeliestDisplayCharsets(const TCharsetDetector& detector, std::string_view before,
                                          std::string_view after, const std::string& target) {
    TDisplayCharsets charsets{LikeliestCharset(detector, before), {}};
    const std::optional<std::size_t> known =
        target.empty() ? std::nullopt : detector.FindCharset(target);
    // The detector's name of the target: "CP866" where the table's name says
    // "cp866".
    charsets.to = known ? detector.Charsets()[*known].name : LikeliestCharset(detector, after);
    return charsets;
}
