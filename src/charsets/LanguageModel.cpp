// A line-based text form: one keyword and its values a line, so that a
// regenerated model shows in a diff as the rows that changed.
#include "charsets/LanguageModel.h"

#include "charsets/TextCharacters.h"
#include "charsets/Utf8Text.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

// Takes a pointer and a count rather than a vector, so that LanguageModelText can write one row
// out of the middle of pairCosts; the caller vouches that `count` costs follow `costs`. ParseCosts
// reads the result back.
std::string CostsLine(const std::uint8_t* costs, int count) {
    std::string line;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            line += ' ';
        // to_string takes the std::uint8_t as an int, so a cost of 65 is written as "65"; appended
        // directly it would become the character "A".
        line += std::to_string(costs[i]);
    }
    return line;
}

// Splits `text` into its lines, without their line ends.
std::vector<std::string_view> Lines(std::string_view text) {
    // The lines are views into `text`, which has to outlive them.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        // A last line without a line end is still kept. A text that ends in a line feed leaves the
        // loop by its condition instead, so no empty line follows the last one.
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The value of the line "keyword value", when `line` is one.
std::optional<std::string_view> Value(std::string_view line, std::string_view keyword) {
    // The space right after the keyword is required, so "name" doesn't match a line "names x", and
    // the order in which a caller tries keywords doesn't matter. "letters " gives an empty value,
    // while a bare "letters" gives none.
    if (line.size() <= keyword.size() || line.substr(0, keyword.size()) != keyword ||
        line[keyword.size()] != ' ')
        return std::nullopt;
    return line.substr(keyword.size() + 1);
}

int ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so "12x" gives 12 without an
    // error; only the comparison of `end` shows that something was left over. Empty text and a
    // number too large for an int come back as errors.
    if (error != std::errc() || end != text.data() + text.size())
        throw EModelError("not a number: '" + std::string(text) + "'");
    return value;
}

// The cost that `text` writes.
std::uint8_t ParseCost(std::string_view text) {
    const int cost = ParseNumber(text);
    // Checked before the cast, which would turn 256 into 0.
    if (cost < 0 || cost > 255)
        throw EModelError("cost out of range: " + std::to_string(cost));
    return static_cast<std::uint8_t>(cost);
}

// The `count` costs of `line`.
std::vector<std::uint8_t> ParseCosts(std::string_view line, int count) {
    std::vector<std::uint8_t> costs;
    // Two spaces in a row yield an empty entry, which ParseNumber rejects; a single space at the
    // end of the line is accepted.
    while (!line.empty()) {
        const std::size_t end = line.find(' ');
        costs.push_back(ParseCost(line.substr(0, end)));
        line = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
    }
    if (static_cast<int>(costs.size()) != count)
        throw EModelError("expected " + std::to_string(count) + " costs, found " +
                          std::to_string(costs.size()));
    return costs;
}

// The character costs of the line's value "c=cost c=cost ...".
std::vector<TCharacterCost> ParseCharacterCosts(std::string_view value) {
    std::vector<TCharacterCost> costs;
    while (!value.empty()) {
        const std::size_t end = value.find(' ');
        const std::string_view entry = value.substr(0, end);
        value = end == std::string_view::npos ? std::string_view() : value.substr(end + 1);
        // The last "=" is the separator, because the cost after it holds none: "==12" is the
        // character "=" with cost 12.
        const std::size_t equals = entry.rfind('=');
        const std::optional<std::u32string> character =
            equals == std::string_view::npos ? std::nullopt : DecodeUtf8(entry.substr(0, equals));
        if (!character || character->size() != 1)
            throw EModelError("not a character's cost: '" + std::string(entry) + "'");
        const std::uint8_t cost = ParseCost(entry.substr(equals + 1));
        // Strictly ascending, so a repeated character is refused too. CharacterCost searches this
        // list by halving and would miss entries in an unsorted one.
        if (!costs.empty() && costs.back().character >= character->front())
            throw EModelError("the characters' costs are not sorted");
        costs.push_back({character->front(), cost});
    }
    return costs;
}

} // namespace

// The symbol's own cost doesn't tell which character of a shared symbol was meant; this adds that
// part. A space or a letter of the model adds nothing, nor does any ASCII character.
int TLanguageModel::CharacterCost(char32_t c) const {
    const int symbol = SymbolOf(c);
    if (c < 0x80 || symbol == kSymbolSpace || symbol >= kSymbolFirstLetter)
        return 0;
    // Letters outside the model are looked up in folded form, so all forms that fold alike share
    // one entry. Symbols and punctuation are looked up as they are.
    if (symbol == kSymbolOtherLetter)
        c = FoldLetter(c);
    const auto found = std::lower_bound(characterCosts.begin(), characterCosts.end(), c,
                                        [](const TCharacterCost& entry, char32_t character) {
                                            return entry.character < character;
                                        });
    if (found != characterCosts.end() && found->character == c)
        return found->cost;
    return unseenCharacterCost;
}

// A letter's symbol is its position in the sorted `letters`, counted from kSymbolFirstLetter: one
// that folds to the third of them gets kSymbolFirstLetter + 2. Changing the order of `letters`
// therefore changes the meaning of every row and column of costs.
int TLanguageModel::SymbolOf(char32_t c) const {
    switch (CharacterKind(c)) {
    case TCharacterKind::Space:
        return kSymbolSpace;
    case TCharacterKind::Punctuation:
        return EndsWords(c) ? kSymbolPunctuation : kSymbolOtherPunctuation;
    case TCharacterKind::Letter: {
        const char32_t folded = FoldLetter(c);
        const auto found = std::lower_bound(letters.begin(), letters.end(), folded);
        if (found != letters.end() && *found == folded)
            return kSymbolFirstLetter + static_cast<int>(found - letters.begin());
        return kSymbolOtherLetter;
    }
    default:
        return kSymbolSymbol;
    }
}

// The model's tables must be full: `count` symbol costs and `count` * `count` pair costs, which
// isn't checked here. The code, name and sources must hold no line feed, as each fills one line.
std::string LanguageModelText(const TLanguageModel& model) {
    std::string letters;
    for (const char32_t letter : model.letters)
        AppendUtf8(letter, letters);
    const int count = model.SymbolCount();
    std::string text = "# The language model of " + model.name +
                       " for charset detection, written by tools/generate-models:\n"
                       "# costs are -log2 of probabilities in quarter bits; the symbols are\n"
                       "# space, other letter, other symbol, punctuation that follows words,\n"
                       "# other punctuation, then the letters.\n";
    text += "code " + model.code + "\n";
    text += "name " + model.name + "\n";
    text += "sources " + model.sources + "\n";
    // Written ahead of the costs because the parser needs the letters to know how many costs a
    // line holds.
    text += "letters " + letters + "\n";
    text += "reference " + std::to_string(model.reference) + "\n";
    text += "symbols " + CostsLine(model.symbolCosts.data(), count) + "\n";
    // One line for each first symbol, holding the costs of every second symbol after it. With a
    // count of 7, the row of symbol 2 starts at index 14.
    for (int first = 0; first < count; ++first)
        text += "pairs " +
                CostsLine(&model.pairCosts[static_cast<std::size_t>(first * count)], count) + "\n";
    text += "characters";
    for (const TCharacterCost& entry : model.characterCosts) {
        text += ' ';
        AppendUtf8(entry.character, text);
        text += '=';
        text += std::to_string(entry.cost);
    }
    // The line feed ends the "characters" line, which stays a bare keyword when the model has no
    // such costs.
    text += "\nunseen " + std::to_string(model.unseenCharacterCost) + "\n";
    return text;
}

TLanguageModel ParseLanguageModel(std::string_view text) {
    TLanguageModel model;
    // Flags, because an empty list of letters and an unseen cost of 0 are both valid values that
    // the fields alone can't tell from a missing line.
    bool lettersSeen = false;
    bool unseenSeen = false;
    for (const std::string_view line : Lines(text)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (const auto value = Value(line, "code")) {
            model.code = *value;
        } else if (const auto name = Value(line, "name")) {
            model.name = *name;
        } else if (const auto sources = Value(line, "sources")) {
            model.sources = *sources;
        } else if (const auto letters = Value(line, "letters")) {
            const std::optional<std::u32string> decoded = DecodeUtf8(*letters);
            if (!decoded || !std::is_sorted(decoded->begin(), decoded->end()))
                throw EModelError("the letters are no sorted UTF-8 text");
            model.letters = *decoded;
            lettersSeen = true;
        } else if (const auto reference = Value(line, "reference")) {
            model.reference = ParseNumber(*reference);
        } else if (const auto symbols = Value(line, "symbols")) {
            // SymbolCount depends on the letters read so far, so a "symbols" or "pairs" line ahead
            // of "letters" is measured against the wrong count.
            model.symbolCosts = ParseCosts(*symbols, model.SymbolCount());
        } else if (const auto pairs = Value(line, "pairs")) {
            const std::vector<std::uint8_t> row = ParseCosts(*pairs, model.SymbolCount());
            // Rows are appended, so their order in the text decides which first symbol each
            // belongs to. Other keywords replace the earlier value when repeated.
            model.pairCosts.insert(model.pairCosts.end(), row.begin(), row.end());
        } else if (line == "characters") {
            // Value needs a space after the keyword, so the bare form that LanguageModelText
            // writes for an empty list has its own case.
            model.characterCosts.clear();
        } else if (const auto characters = Value(line, "characters")) {
            model.characterCosts = ParseCharacterCosts(*characters);
        } else if (const auto unseen = Value(line, "unseen")) {
            model.unseenCharacterCost = ParseCost(*unseen);
            unseenSeen = true;
        } else {
            throw EModelError("unknown line: '" + std::string(line.substr(0, 40)) + "'");
        }
    }
    const auto count = static_cast<std::size_t>(model.SymbolCount());
    // Each row's width was checked as it was read; the total now shows whether the number of rows
    // is right, such as 49 costs for 7 symbols. Missing "sources", "reference" or "characters"
    // lines are accepted and leave those fields at their defaults.
    if (model.code.empty() || model.name.empty() || !lettersSeen || !unseenSeen ||
        model.symbolCosts.size() != count || model.pairCosts.size() != count * count)
        throw EModelError("incomplete model '" + model.code + "'");
    return model;
}
