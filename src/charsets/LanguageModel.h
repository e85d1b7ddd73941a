// The statistics of one language's text: how often each pair of adjacent
// symbols (its common letters, any other letter, a space, two kinds of
// punctuation, another symbol) occurs, as costs, and how rare each of its
// other characters is; and the model's text form, as the files in models/
// hold it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The symbols of every model before its own letters: numbers, which index
// the models' tables.
inline constexpr int kSymbolSpace = 0;
inline constexpr int kSymbolOtherLetter = 1;
inline constexpr int kSymbolSymbol = 2;
// A letter split by punctuation is no word: the models tell punctuation from
// spaces so that a charset that reads letters as punctuation pays for it.
// The punctuation that follows words (".", "!", a closing quote) is told
// from the rest ("|", "(", a digit), which follows a word far more rarely:
// where one EBCDIC code page's "!" is another's "|", that tells them apart.
inline constexpr int kSymbolPunctuation = 3;
inline constexpr int kSymbolOtherPunctuation = 4;
inline constexpr int kSymbolFirstLetter = 5;

/// Costs are -log2 of a probability in quarter bits: a quarter bit tells
/// the languages apart as well as a finer unit and keeps the files small.
inline constexpr int kCostUnitsPerBit = 4;

/// A model's file that does not parse; the text says why.
class EModelError : public std::runtime_error {
public:
    explicit EModelError(const std::string& message) : std::runtime_error(message) {}
};

/// What a character outside the common letters costs on top of its symbol:
/// how rare it is among the characters of its symbol.
struct TCharacterCost {
    char32_t character = 0;
    std::uint8_t cost = 0;
};

struct TLanguageModel {
    /// The language's ISO 639-1 code and English name.
    std::string code;
    std::string name;
    /// The packages (with versions) whose text the model was made from.
    std::string sources;
    /// The language's common letters, folded to small letters, ascending.
    std::u32string letters;
    /// The average pair cost of the training text, in hundredths of a unit.
    int reference = 0;
    /// The cost of each symbol on its own (spaces not counted).
    std::vector<std::uint8_t> symbolCosts;
    /// The cost of each pair of symbols, the first symbol's row first.
    std::vector<std::uint8_t> pairCosts;
    /// The characters outside ASCII and the common letters that the
    /// training text holds, ascending, each with its cost among the
    /// characters of its symbol.
    std::vector<TCharacterCost> characterCosts;
    /// What such a character costs that the training text never holds.
    int unseenCharacterCost = 0;

    /// How many symbols the model tells apart.
    int SymbolCount() const { return kSymbolFirstLetter + static_cast<int>(letters.size()); }
    /// The symbol of the character `c`, which must be no control character.
    int SymbolOf(char32_t c) const;
    /// What the character `c`, no control character, costs on top of its
    /// symbol: nothing for ASCII, which nearly every charset shares, and
    /// for spaces and the common letters, whose symbol prices them.
    int CharacterCost(char32_t c) const;
    /// The cost of the symbol `second` after `first`.
    int PairCost(int first, int second) const {
        return pairCosts[static_cast<std::size_t>(first * SymbolCount() + second)];
    }
};

/// The text of `model`, as a file of models/ holds it.
std::string LanguageModelText(const TLanguageModel& model);

/// The model that `text` (a model file's text) holds. Raises EModelError.
TLanguageModel ParseLanguageModel(std::string_view text);
