// Counts, then turns the counts into costs with add-one-half smoothing, so
// that a pair never seen still costs a finite amount.
#include "TrainModel.h"

#include "charsets/TextCharacters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

namespace {

constexpr std::size_t kMostLetters = 80;
constexpr std::int64_t kLetterShareDivisor = 2000;

// The cost in quarter bits of `count` out of `total` among `cells` cells.
std::uint8_t Cost(std::int64_t count, std::int64_t total, std::int64_t cells) {
    const double probability = (static_cast<double>(count) + 0.5) /
                               (static_cast<double>(total) + 0.5 * static_cast<double>(cells));
    const double cost = std::round(-std::log2(probability) * kCostUnitsPerBit);
    return static_cast<std::uint8_t>(std::min(cost, 255.0));
}

std::u32string CommonLetters(const std::u32string& text) {
    std::map<char32_t, std::int64_t> counts;
    std::int64_t total = 0;
    for (const char32_t c : text)
        if (CharacterKind(c) == TCharacterKind::Letter) {
            ++counts[FoldLetter(c)];
            ++total;
        }
    std::vector<std::pair<std::int64_t, char32_t>> byCount;
    for (const auto& [letter, count] : counts)
        if (count * kLetterShareDivisor >= total)
            byCount.emplace_back(-count, letter);
    std::sort(byCount.begin(), byCount.end());
    if (byCount.size() > kMostLetters)
        byCount.resize(kMostLetters);
    std::u32string letters;
    for (const auto& entry : byCount)
        letters += entry.second;
    std::sort(letters.begin(), letters.end());
    return letters;
}

bool IsOneOf(char32_t c, std::u32string_view set) {
    return set.find(c) != std::u32string_view::npos;
}

// Whether `word` is a word of prose: letters, perhaps between opening and
// closing punctuation. Words joined by apostrophes or hyphens ("l'eau") are
// left out too: punctuation between letters is what a wrong charset makes
// of a letter, and the models must find it costly.
bool IsProseWord(std::u32string_view word) {
    while (!word.empty() && IsOneOf(word.front(), U"([{\"'«»„“‘¿¡"))
        word.remove_prefix(1);
    while (!word.empty() && IsOneOf(word.back(), U")]}\"'«»“”’.,;:!?…"))
        word.remove_suffix(1);
    if (word.empty())
        return false;
    return std::all_of(word.begin(), word.end(),
                       [](char32_t c) { return CharacterKind(c) == TCharacterKind::Letter; });
}

// Whether `word` holds no letter: a number, a dash, a sign. Such words
// teach the models what stands between words without teaching them that
// punctuation inside a word is common.
bool HasNoLetter(std::u32string_view word) {
    return std::none_of(word.begin(), word.end(),
                        [](char32_t c) { return CharacterKind(c) == TCharacterKind::Letter; });
}

// The prose words of `text`, and its words without letters, one blank
// between them. Manual pages are full of options, paths and code ("--all",
// "/etc/fstab", "a_b"); left in, they would teach the models that
// punctuation inside a word is common, and a charset that reads a letter as
// punctuation would cost little.
std::u32string ProseWords(const std::u32string& text) {
    std::u32string prose;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && CharacterKind(text[end]) != TCharacterKind::Space)
            ++end;
        const std::u32string_view word(text.data() + start, end - start);
        if (!word.empty() && (IsProseWord(word) || HasNoLetter(word))) {
            prose += word;
            prose += U' ';
        }
        start = end + 1;
    }
    return prose;
}

// How many characters a symbol is taken to stand for when a character's
// share of it is smoothed: about what a charset's upper half holds.
constexpr std::int64_t kCharactersPerSymbol = 128;

// The costs of the characters of `text` outside ASCII and the common
// letters, each among the characters of its symbol, and the cost of one
// never seen. They are counted over all of the text, not its prose words
// alone: which punctuation and symbols a language's text holds is the
// point, and dashes and quotation marks stand between words. ASCII has
// none: nearly every charset shares it, and manual pages, which hold
// little of the "!" and much of the "|" of other text, would only skew
// the few that differ in it.
void CountCharacterCosts(const std::u32string& text, TLanguageModel& model) {
    std::map<char32_t, std::int64_t> counts;
    std::map<int, std::int64_t> symbolTotals;
    std::int64_t total = 0;
    for (const char32_t c : text) {
        if (CharacterKind(c) == TCharacterKind::Control)
            continue;
        const int symbol = model.SymbolOf(c);
        if (symbol == kSymbolSpace || symbol >= kSymbolFirstLetter)
            continue;
        ++symbolTotals[symbol];
        ++total;
        if (c >= 0x80)
            ++counts[symbol == kSymbolOtherLetter ? FoldLetter(c) : c];
    }
    for (const auto& [character, count] : counts)
        model.characterCosts.push_back(
            {character,
             Cost(count, symbolTotals[model.SymbolOf(character)], kCharactersPerSymbol)});
    model.unseenCharacterCost = Cost(0, total, kCharactersPerSymbol);
}

} // namespace

TLanguageModel TrainModel(const std::string& code, const std::string& name,
                          const std::string& sources, const std::u32string& allText) {
    const std::u32string text = ProseWords(allText);
    TLanguageModel model;
    model.code = code;
    model.name = name;
    model.sources = sources;
    model.letters = CommonLetters(text);
    CountCharacterCosts(allText, model);
    const int count = model.SymbolCount();

    const auto cells = static_cast<std::size_t>(count);
    std::vector<std::int64_t> symbolCounts(cells, 0);
    std::vector<std::int64_t> pairCounts(cells * cells, 0);
    std::int64_t symbols = 0;
    std::int64_t pairs = 0;
    std::int64_t characterCost = 0;
    int previous = kSymbolSpace;
    for (const char32_t c : text) {
        // Control characters in the training text are layout; they count as
        // spaces.
        const int symbol =
            CharacterKind(c) == TCharacterKind::Control ? kSymbolSpace : model.SymbolOf(c);
        if (symbol == kSymbolSpace && previous == kSymbolSpace)
            continue;
        if (symbol != kSymbolSpace) {
            ++symbolCounts[static_cast<std::size_t>(symbol)];
            ++symbols;
            characterCost += model.CharacterCost(c);
        }
        ++pairCounts[static_cast<std::size_t>(previous * count + symbol)];
        ++pairs;
        previous = symbol;
    }

    for (int symbol = 0; symbol < count; ++symbol)
        model.symbolCosts.push_back(
            symbol == kSymbolSpace
                ? 0
                : Cost(symbolCounts[static_cast<std::size_t>(symbol)], symbols, count - 1));
    std::int64_t totalCost = characterCost;
    for (std::size_t cell = 0; cell < cells * cells; ++cell) {
        model.pairCosts.push_back(Cost(pairCounts[cell], pairs, std::int64_t(count) * count));
        totalCost += pairCounts[cell] * model.pairCosts.back();
    }
    model.reference = pairs == 0 ? 0 : static_cast<int>(totalCost * 100 / pairs);
    return model;
}
