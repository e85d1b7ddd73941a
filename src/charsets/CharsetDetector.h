// Which single-byte charset and language a sample of bytes reads as: each
// charset's decoding of it scored with every language's model, from 0 (no
// text) to 100 (reads as the model's own text does).
#pragma once

#include "charsets/CharsetDecoding.h"
#include "charsets/LanguageModel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TSampleCounts;

/// What a sample holds.
enum class TSampleKind {
    Empty,
    /// Only ASCII's printable characters, tabs and line ends.
    Ascii,
    Text,
    /// No charset makes text of it.
    NotText,
};

/// One reading of a sample.
struct TTextAnswer {
    /// The charsets that decode the sample to the same text, in the order
    /// of the detector's charsets ("ASCII" alone for a plain ASCII sample).
    std::vector<std::string> charsets;
    /// The language's English name.
    std::string language;
    /// 0 to 100, comparable across charsets and languages: readings of one
    /// sample order by score as they order by cost.
    int score = 0;
    /// The average cost of the reading's pairs by the language's model, in
    /// ten-thousandths of a unit: what orders readings of equal score. Fine
    /// enough that two readings apart in a few bytes of 64 KiB differ.
    std::int64_t cost = 0;
};

/// Whether `a` reads better than `b`: a higher score, or at equal scores a
/// lower cost.
bool ReadsBetter(const TTextAnswer& a, const TTextAnswer& b);

/// The charsets of `answer` joined by ",".
std::string CharsetsText(const TTextAnswer& answer);

struct TDetection {
    TSampleKind kind = TSampleKind::Empty;
    /// The readings, best first (of readings that read equally well, the
    /// one of the more used charset): for Text at least one, for Ascii
    /// exactly one, none otherwise.
    std::vector<TTextAnswer> answers;
};

/// A score below this is no text.
inline constexpr int kLeastTextScore = 40;

class TCharsetDetector {
public:
    /// The detector of the charsets `charsets` (at least one) and the
    /// languages `models` (at least one).
    TCharsetDetector(std::vector<TCharsetDecoding> charsets, std::vector<TLanguageModel> models);

    /// What `sample` reads as: at most `limit` answers (0: every reading
    /// of every charset).
    TDetection Detect(std::string_view sample, std::size_t limit) const;

    /// What `sample` reads as in the detector's charset `charset` alone: at
    /// most one answer, naming that charset ("ASCII" when the charset reads
    /// the sample as plain ASCII).
    TDetection DetectIn(std::string_view sample, std::size_t charset) const;

    /// The index of the detector's charset `name`, or of the first that
    /// decodes every byte as the charset iconv knows by `name` does (an
    /// alias); nothing when there is none.
    std::optional<std::size_t> FindCharset(const std::string& name) const;

    /// The detector's charsets, in their order.
    const std::vector<TCharsetDecoding>& Charsets() const { return m_Charsets; }

private:
    // The symbols of one language's model for one charset's bytes, and
    // what each byte's character costs on top of its symbol.
    struct TByteSymbols {
        std::array<std::uint8_t, 256> symbols;
        std::array<std::uint8_t, 256> characterCosts;
    };

    struct TLanguage {
        TLanguageModel model;
        // The model's symbol of each of m_Characters; kBadSymbol for a
        // control character or an undefined byte.
        std::vector<std::uint8_t> symbolOf;
        // The model's character cost of each of m_Characters.
        std::vector<std::uint8_t> characterCostOf;
    };

    struct TCandidate;

    TByteSymbols SymbolsOf(std::size_t charset, const TLanguage& language) const;
    std::vector<TCandidate> Candidates(const TSampleCounts& counts) const;
    void RankLanguages(const TSampleCounts& counts, TCandidate& candidate) const;
    TTextAnswer BestReading(const TSampleCounts& counts, const TCandidate& candidate,
                            std::size_t languagesScored, bool given) const;
    TDetection DetectAscii(const TSampleCounts& counts) const;
    static std::int64_t MedianReference(const std::vector<TLanguage>& languages);

    std::vector<TCharsetDecoding> m_Charsets;
    // Every character that a byte of a charset stands for, once.
    std::vector<char32_t> m_Characters;
    // For each charset, the index in m_Characters of each byte's character.
    std::vector<std::array<std::uint16_t, 256>> m_CharacterIndex;
    std::vector<TLanguage> m_Languages;
    // The cost of ordinary text, that scores are measured against.
    std::int64_t m_TextReference = 0;
};

/// The detector of every single-byte charset of this system and every
/// shipped language model.
TCharsetDetector SystemCharsetDetector();
