// The sample is counted once (its bytes and pairs of bytes); a charset is
// then a table from byte to character, and a language one from character
// to symbol, so that scoring is lookups over a few thousand pairs. Charsets
// that make the same characters of the sample's bytes are one reading.
// Every charset and language is first ranked by its symbols alone (cheap:
// a hundred bytes each); only the best readings are scored by pairs.
#include "charsets/CharsetDetector.h"

#include "charsets/Iconv.h"
#include "charsets/SampleCounts.h"
#include "charsets/ShippedDecodings.h"
#include "charsets/ShippedModels.h"
#include "charsets/TextCharacters.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace {

constexpr std::uint8_t kBadSymbol = 255;

// What a control character or an undefined byte costs, in units: far more
// than any letter, so that a few in a hundred sink a reading.
constexpr std::int64_t kBadByteCost = 256;

// What a reading in a charset outside common use costs more per pair, in
// ten-thousandths of a unit: where two charsets differ only in a few letters
// and punctuation (the national variants of EBCDIC and of the DOS code
// pages), the text was far more likely written in the common one.
constexpr std::int64_t kRareCharsetCost = 6000;

// The charsets in common use, the most used first: the Windows and ISO 8859
// code pages, KOI8, the DOS code pages of Western and Eastern Europe, the
// Macs' and the EBCDIC code pages of most mainframes. Where two readings
// cost the same (a byte that is "!" in one EBCDIC code page and "]" in
// another), the text was more likely written in the more used one.
constexpr std::array kCommonCharsets{
    "ASCII",     "CP1252",       "ISO-8859-1", "ISO-8859-15", "CP1250", "ISO-8859-2",
    "CP1251",    "KOI8-R",       "CP1253",     "ISO-8859-7",  "CP1254", "ISO-8859-9",
    "CP1257",    "ISO-8859-13",  "CP1255",     "ISO-8859-8",  "CP1256", "ISO-8859-6",
    "CP437",     "CP850",        "CP852",      "CP866",       "KOI8-U", "ISO-8859-5",
    "MACINTOSH", "MAC-CYRILLIC", "CP737",      "CP857",       "CP775",  "CP862",
    "CP864",     "IBM037",       "IBM1047",    "IBM500"};

// The place of the charset `name` among those in common use; past their
// end for one outside common use.
std::size_t CommonRank(const std::string& name) {
    return static_cast<std::size_t>(
        std::find(kCommonCharsets.begin(), kCommonCharsets.end(), name) - kCommonCharsets.begin());
}

bool IsCommonCharset(const std::string& name) {
    return CommonRank(name) < kCommonCharsets.size();
}

// The place of the answer's most used charset.
std::size_t CommonRank(const TTextAnswer& answer) {
    std::size_t rank = kCommonCharsets.size();
    for (const std::string& charset : answer.charsets)
        rank = std::min(rank, CommonRank(charset));
    return rank;
}

// The unit of an answer's cost, and of a model's reference, in fractions of
// a cost unit.
constexpr std::int64_t kCostScale = 10000;
constexpr std::int64_t kReferenceScale = 100;

// Points taken off for each bit a pair costs above the model's own text.
constexpr std::int64_t kPointsPerBit = 20;

// How many readings are scored by pairs, and how many languages each: the
// right one was among them in every sample of the evaluation.
constexpr std::size_t kScoredReadings = 12;
constexpr std::size_t kScoredLanguages = 3;

bool IsAscii(const TSampleCounts& counts) {
    for (const std::uint8_t byte : counts.present)
        if (byte > 0x7E ||
            (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\f' && byte != '\r'))
            return false;
    return true;
}

TCharsetDecoding AsciiDecoding() {
    TCharsetDecoding ascii;
    ascii.name = "ASCII";
    for (unsigned byte = 0; byte < 256; ++byte)
        ascii.characters[byte] = byte < 0x80 ? char32_t(byte) : kUndefinedByte;
    return ascii;
}

// The character of `byte` as the models read it. The next-line control
// U+0085 ends lines only in EBCDIC, where it is the byte 0x15; where a
// charset that keeps ASCII has it (0x85 in Latin-1 and its like), no text
// holds it: read as a line end, it made Windows-1252's "…" cost less as
// Latin-1's control than as itself. The letters of CP864 are the shapes of
// Arabic letters: each is read as its letter, which the models know.
char32_t TextCharacter(const TCharsetDecoding& decoding, unsigned byte) {
    const char32_t c = decoding.characters[byte];
    if (c == 0x85 && decoding.characters[0x15] != 0x85)
        return kUndefinedByte;
    return c == kUndefinedByte ? c : BaseLetter(c);
}

// The average cost of the pairs of a reading whose symbols are `symbols`,
// by `model`, with each character's own cost, in ten-thousandths of a unit;
// bad bytes count as pairs of their own. Nothing when the reading has no
// pair to score.
std::optional<std::int64_t> PairCost(const TSampleCounts& counts,
                                     const std::array<std::uint8_t, 256>& symbols,
                                     const std::array<std::uint8_t, 256>& characterCosts,
                                     const TLanguageModel& model) {
    std::int64_t cost = 0;
    std::int64_t pairs = 0;
    for (const TBytePair& pair : counts.pairs) {
        const std::uint8_t first = symbols[pair.first];
        const std::uint8_t second = symbols[pair.second];
        if (first == kBadSymbol || second == kBadSymbol ||
            (first == kSymbolSpace && second == kSymbolSpace))
            continue;
        cost += std::int64_t(pair.count) * model.PairCost(first, second);
        pairs += pair.count;
    }
    for (const std::uint8_t byte : counts.present) {
        if (symbols[byte] == kBadSymbol) {
            cost += std::int64_t(counts.bytes[byte]) * kBadByteCost;
            pairs += counts.bytes[byte];
        } else {
            cost += std::int64_t(counts.bytes[byte]) * characterCosts[byte];
        }
    }
    if (pairs == 0)
        return std::nullopt;
    return cost * kCostScale / pairs;
}

// The score of an average pair cost `cost`: how far it lies above
// `reference`, the cost of ordinary text.
int Score(std::int64_t cost, std::int64_t reference) {
    const std::int64_t excess = cost - reference;
    const std::int64_t score = 100 - excess * kPointsPerBit / (kCostScale * kCostUnitsPerBit);
    return static_cast<int>(std::clamp<std::int64_t>(score, 0, 100));
}

// The detection of `answers`: text when the best of them scores as text,
// with at most `limit` of them (0: all), best first.
TDetection TextOrNot(std::vector<TTextAnswer> answers, std::size_t limit) {
    TDetection detection;
    // Readings of one sample that cost the same differ only in bytes that
    // the models cannot tell apart: the more used charset is likelier.
    std::stable_sort(answers.begin(), answers.end(),
                     [](const TTextAnswer& a, const TTextAnswer& b) {
                         if (ReadsBetter(a, b) || ReadsBetter(b, a))
                             return ReadsBetter(a, b);
                         return CommonRank(a) < CommonRank(b);
                     });
    if (answers.empty() || answers.front().score < kLeastTextScore) {
        detection.kind = TSampleKind::NotText;
        return detection;
    }
    detection.kind = TSampleKind::Text;
    detection.answers = std::move(answers);
    if (limit != 0 && detection.answers.size() > limit)
        detection.answers.resize(limit);
    return detection;
}

} // namespace

// A group of charsets that read the sample alike, with its languages
// ranked by their symbols alone (lower is better).
struct TCharsetDetector::TCandidate {
    std::vector<std::size_t> charsets;
    std::vector<std::pair<double, std::size_t>> languages;
};

// The median of the references of the models of `languages`: the cost of
// ordinary text on one scale for every language. A reading's score is
// measured against it, not against its own language's reference, so that
// readings in different languages order by score as their costs order
// them: a reading of Lithuanian text as Czech once outscored the right one,
// whose cost was lower, because the Czech model's own text costs more.
std::int64_t TCharsetDetector::MedianReference(const std::vector<TLanguage>& languages) {
    std::vector<int> references;
    for (const TLanguage& language : languages)
        references.push_back(language.model.reference);
    std::sort(references.begin(), references.end());
    return references.empty() ? 0 : references[references.size() / 2];
}

TCharsetDetector::TCharsetDetector(std::vector<TCharsetDecoding> charsets,
                                   std::vector<TLanguageModel> models)
    : m_Charsets(std::move(charsets)) {
    std::map<char32_t, std::uint16_t> indexOf;
    std::vector<TCharsetDecoding> decodings = m_Charsets;
    decodings.push_back(AsciiDecoding());
    for (const TCharsetDecoding& decoding : decodings) {
        std::array<std::uint16_t, 256> index{};
        for (unsigned byte = 0; byte < 256; ++byte) {
            const char32_t c = TextCharacter(decoding, byte);
            const auto [found, added] =
                indexOf.emplace(c, static_cast<std::uint16_t>(m_Characters.size()));
            if (added)
                m_Characters.push_back(c);
            index[byte] = found->second;
        }
        m_CharacterIndex.push_back(index);
    }
    for (TLanguageModel& model : models) {
        TLanguage language;
        for (const char32_t c : m_Characters) {
            const bool bad = c == kUndefinedByte || CharacterKind(c) == TCharacterKind::Control;
            language.symbolOf.push_back(bad ? kBadSymbol
                                            : static_cast<std::uint8_t>(model.SymbolOf(c)));
            language.characterCostOf.push_back(
                bad ? 0 : static_cast<std::uint8_t>(model.CharacterCost(c)));
        }
        language.model = std::move(model);
        m_Languages.push_back(std::move(language));
    }
    m_TextReference = MedianReference(m_Languages) * (kCostScale / kReferenceScale);
}

TCharsetDetector::TByteSymbols TCharsetDetector::SymbolsOf(std::size_t charset,
                                                           const TLanguage& language) const {
    TByteSymbols symbols;
    for (unsigned byte = 0; byte < 256; ++byte) {
        const std::uint16_t character = m_CharacterIndex[charset][byte];
        symbols.symbols[byte] = language.symbolOf[character];
        symbols.characterCosts[byte] = language.characterCostOf[character];
    }
    return symbols;
}

// The charsets grouped by what they make of the sample's bytes, each group
// with its languages ranked; the groups best first.
std::vector<TCharsetDetector::TCandidate>
TCharsetDetector::Candidates(const TSampleCounts& counts) const {
    std::map<std::vector<std::uint16_t>, std::size_t> groupOf;
    std::vector<TCandidate> candidates;
    for (std::size_t charset = 0; charset < m_Charsets.size(); ++charset) {
        std::vector<std::uint16_t> key;
        for (const std::uint8_t byte : counts.present)
            key.push_back(m_CharacterIndex[charset][byte]);
        const auto [found, added] = groupOf.emplace(std::move(key), candidates.size());
        if (added)
            candidates.emplace_back();
        candidates[found->second].charsets.push_back(charset);
    }
    std::vector<std::pair<double, std::size_t>> order;
    for (std::size_t group = 0; group < candidates.size(); ++group) {
        RankLanguages(counts, candidates[group]);
        order.emplace_back(candidates[group].languages.front().first, group);
    }
    std::sort(order.begin(), order.end());
    std::vector<TCandidate> ranked;
    for (const auto& entry : order)
        ranked.push_back(std::move(candidates[entry.second]));
    return ranked;
}

// Ranks the candidate's languages by the symbols of its reading alone.
void TCharsetDetector::RankLanguages(const TSampleCounts& counts, TCandidate& candidate) const {
    const auto& index = m_CharacterIndex[candidate.charsets.front()];
    for (std::size_t language = 0; language < m_Languages.size(); ++language) {
        const TLanguage& model = m_Languages[language];
        double cost = 0;
        double count = 0;
        for (const std::uint8_t byte : counts.present) {
            const std::uint8_t symbol = model.symbolOf[index[byte]];
            if (symbol == kSymbolSpace)
                continue;
            cost += counts.bytes[byte] *
                    (symbol == kBadSymbol
                         ? double(kBadByteCost)
                         : model.model.symbolCosts[symbol] + model.characterCostOf[index[byte]]);
            count += counts.bytes[byte];
        }
        candidate.languages.emplace_back(count > 0 ? cost / count : 1e9, language);
    }
    std::sort(candidate.languages.begin(), candidate.languages.end());
}

// The best of the candidate's first `languagesScored` languages, scored by
// pairs. A charset outside common use costs more only where it is guessed,
// not where the reading is asked in that charset (`given`).
TTextAnswer TCharsetDetector::BestReading(const TSampleCounts& counts, const TCandidate& candidate,
                                          std::size_t languagesScored, bool given) const {
    // The language is the one whose model gives the reading the lowest
    // cost: the costs of one sample's readings are the likelihoods of its
    // text in each language and charset, and compare as they stand.
    TTextAnswer answer;
    for (const std::size_t charset : candidate.charsets)
        answer.charsets.push_back(charset < m_Charsets.size() ? m_Charsets[charset].name : "ASCII");
    const bool common =
        given || std::any_of(answer.charsets.begin(), answer.charsets.end(), IsCommonCharset);
    std::optional<std::int64_t> bestCost;
    const std::size_t languages = std::min(languagesScored, candidate.languages.size());
    for (std::size_t i = 0; i < languages; ++i) {
        const TLanguage& language = m_Languages[candidate.languages[i].second];
        const TByteSymbols symbols = SymbolsOf(candidate.charsets.front(), language);
        std::optional<std::int64_t> cost =
            PairCost(counts, symbols.symbols, symbols.characterCosts, language.model);
        if (cost && !common)
            *cost += kRareCharsetCost;
        if (cost && (!bestCost || *cost < *bestCost)) {
            bestCost = cost;
            answer.score = Score(*cost, m_TextReference);
            answer.cost = *cost;
            answer.language = language.model.name;
        }
    }
    if (!bestCost)
        answer.language = m_Languages[candidate.languages.front().second].model.name;
    return answer;
}

TDetection TCharsetDetector::DetectAscii(const TSampleCounts& counts) const {
    TCandidate ascii;
    ascii.charsets.push_back(m_Charsets.size());
    for (std::size_t language = 0; language < m_Languages.size(); ++language)
        ascii.languages.emplace_back(0, language);
    return {TSampleKind::Ascii, {BestReading(counts, ascii, m_Languages.size(), false)}};
}

TDetection TCharsetDetector::Detect(std::string_view sample, std::size_t limit) const {
    if (sample.empty())
        return {};
    const TSampleCounts counts = CountSample(sample);
    if (IsAscii(counts))
        return DetectAscii(counts);
    std::vector<TCandidate> candidates = Candidates(counts);
    if (limit != 0 && candidates.size() > std::max(kScoredReadings, limit))
        candidates.resize(std::max(kScoredReadings, limit));
    std::vector<TTextAnswer> answers;
    for (const TCandidate& candidate : candidates)
        answers.push_back(BestReading(counts, candidate, kScoredLanguages, false));
    return TextOrNot(std::move(answers), limit);
}

TDetection TCharsetDetector::DetectIn(std::string_view sample, std::size_t charset) const {
    if (sample.empty())
        return {};
    const TSampleCounts counts = CountSample(sample);
    const auto& index = m_CharacterIndex[charset];
    const auto& ascii = m_CharacterIndex[m_Charsets.size()];
    const bool readsAsAscii =
        std::all_of(counts.present.begin(), counts.present.end(),
                    [&](std::uint8_t byte) { return index[byte] == ascii[byte]; });
    if (IsAscii(counts) && readsAsAscii)
        return DetectAscii(counts);
    TCandidate candidate;
    candidate.charsets.push_back(charset);
    RankLanguages(counts, candidate);
    return TextOrNot({BestReading(counts, candidate, kScoredLanguages, true)}, 1);
}

std::optional<std::size_t> TCharsetDetector::FindCharset(const std::string& name) const {
    for (std::size_t charset = 0; charset < m_Charsets.size(); ++charset)
        if (m_Charsets[charset].name == name)
            return charset;
    TCharsetDecoding decoding;
    try {
        decoding = DecodeCharset(name);
    } catch (const ECharsetError&) {
        return std::nullopt;
    }
    for (std::size_t charset = 0; charset < m_Charsets.size(); ++charset)
        if (m_Charsets[charset].characters == decoding.characters)
            return charset;
    return std::nullopt;
}

bool ReadsBetter(const TTextAnswer& a, const TTextAnswer& b) {
    return a.score != b.score ? a.score > b.score : a.cost < b.cost;
}

std::string CharsetsText(const TTextAnswer& answer) {
    std::string text;
    for (const std::string& charset : answer.charsets)
        text += (text.empty() ? "" : ",") + charset;
    return text;
}

TCharsetDetector SystemCharsetDetector() {
    return TCharsetDetector(SystemDecodings(), ShippedLanguageModels());
}
