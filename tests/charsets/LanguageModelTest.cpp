// The text form of a language model, written and read back, and the
// models' view of characters.
#include "charsets/LanguageModel.h"
#include "charsets/TextCharacters.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Builds the one valid model that the tests below compare with or damage. Its sizes hang together:
// three letters and the five other symbols checked below make 8 symbols, so there are 8 symbol
// costs and 8 * 8 = 64 pair costs. A fourth letter would need 9 and 81.
TLanguageModel SmallModel() {
    TLanguageModel model;
    model.code = "xx";
    model.name = "Example";
    model.sources = "example-package 1.0, word list";
    // The letters stand in code point order, ä (U+00E4) after b, as the parser demands; a letter's
    // index here is its offset from kSymbolFirstLetter.
    model.letters = U"abä";
    model.reference = 1234;
    model.symbolCosts = {0, 1, 2, 3, 4, 5, 6, 7};
    // Cell n costs 4n, so each pair has a cost of its own and a swapped or shifted cell shows. The
    // largest, 63 * 4 = 252, still fits in a byte.
    for (int cell = 0; cell < 64; ++cell)
        model.pairCosts.push_back(static_cast<std::uint8_t>(cell * 4));
    // These too must ascend by code point: U+00AB, U+00E9, U+2021.
    model.characterCosts = {{U'«', 20}, {U'é', 12}, {U'‡', 44}};
    model.unseenCharacterCost = 60;
    return model;
}

TEST(LanguageModel, TextReadsBackAsTheSameModel) {
    const TLanguageModel model = SmallModel();
    const TLanguageModel read = ParseLanguageModel(LanguageModelText(model));
    EXPECT_EQ(read.code, model.code);
    EXPECT_EQ(read.name, model.name);
    EXPECT_EQ(read.sources, model.sources);
    EXPECT_EQ(read.letters, model.letters);
    EXPECT_EQ(read.reference, model.reference);
    EXPECT_EQ(read.symbolCosts, model.symbolCosts);
    EXPECT_EQ(read.pairCosts, model.pairCosts);
    // Row 2, column 3 is cell 19, cost 76. With row and column swapped it would be cell 26, cost
    // 104.
    EXPECT_EQ(read.PairCost(2, 3), (2 * 8 + 3) * 4);
    // An assertion, since the next lines index the third entry.
    ASSERT_EQ(read.characterCosts.size(), 3u);
    EXPECT_EQ(read.characterCosts[2].character, U'‡');
    EXPECT_EQ(read.characterCosts[2].cost, 44);
    EXPECT_EQ(read.unseenCharacterCost, 60);
}

TEST(LanguageModel, CharactersOutsideTheCommonLettersCostAsTheTrainingTextHeldThem) {
    const TLanguageModel model = SmallModel();
    // Seen, a capital folded to its small letter, and never seen.
    EXPECT_EQ(model.CharacterCost(U'‡'), 44);
    // É has no entry of its own; without folding to é it would cost 60.
    EXPECT_EQ(model.CharacterCost(U'É'), 12);
    // † (U+2020) is the direct neighbour of the listed ‡ (U+2021), so only an exact match may give
    // 44.
    EXPECT_EQ(model.CharacterCost(U'†'), 60);
    // The common letters, spaces and ASCII cost nothing on top of their
    // symbol.
    EXPECT_EQ(model.CharacterCost(U'ä'), 0);
    EXPECT_EQ(model.CharacterCost(U' '), 0);
    EXPECT_EQ(model.CharacterCost(U'|'), 0);
    // z is not among the model's letters, yet as ASCII it does not get the unseen cost of 60.
    EXPECT_EQ(model.CharacterCost(U'z'), 0);
}

TEST(LanguageModel, SymbolsFoldCapitalsAndSortOutTheRest) {
    const TLanguageModel model = SmallModel();
    EXPECT_EQ(model.SymbolOf(U'a'), kSymbolFirstLetter);
    EXPECT_EQ(model.SymbolOf(U'B'), kSymbolFirstLetter + 1);
    EXPECT_EQ(model.SymbolOf(U'Ä'), kSymbolFirstLetter + 2);
    EXPECT_EQ(model.SymbolOf(U'z'), kSymbolOtherLetter);
    // A letter of another script shares the symbol of a Latin letter that the model does not list.
    EXPECT_EQ(model.SymbolOf(U'Ж'), kSymbolOtherLetter);
    EXPECT_EQ(model.SymbolOf(U' '), kSymbolSpace);
    EXPECT_EQ(model.SymbolOf(U'\n'), kSymbolSpace);
    EXPECT_EQ(model.SymbolOf(U'!'), kSymbolPunctuation);
    EXPECT_EQ(model.SymbolOf(U'«'), kSymbolPunctuation);
    EXPECT_EQ(model.SymbolOf(U'7'), kSymbolOtherPunctuation);
    EXPECT_EQ(model.SymbolOf(U'|'), kSymbolOtherPunctuation);
    EXPECT_EQ(model.SymbolOf(U'('), kSymbolOtherPunctuation);
    EXPECT_EQ(model.SymbolOf(U'╬'), kSymbolSymbol);
}

TEST(TextCharacters, ArabicShapesAreReadAsTheirLetters) {
    // Beh isolated, final, initial and medial; alef hamza below's two
    // shapes; a lam-alef ligature; shadda medial; hamza's one shape.
    for (const char32_t beh : {U'\uFE8F', U'\uFE90', U'\uFE91', U'\uFE92'})
        EXPECT_EQ(BaseLetter(beh), U'\u0628');
    EXPECT_EQ(BaseLetter(U'\uFE87'), U'\u0625');
    EXPECT_EQ(BaseLetter(U'\uFE88'), U'\u0625');
    // One character comes back, so the ligature is read as its lam alone and the alef is dropped.
    EXPECT_EQ(BaseLetter(U'\uFEF5'), U'\u0644');
    EXPECT_EQ(BaseLetter(U'\uFE7D'), U'\u0651');
    EXPECT_EQ(BaseLetter(U'\uFE80'), U'\u0621');
    EXPECT_EQ(BaseLetter(U'\uFEF2'), U'\u064A');
    // Characters without a base letter come back unchanged, even U+FE73, which lies among the
    // shapes, and U+FEFD, just past the last ligature.
    for (const char32_t other : {U'a', U'\u0628', U'\uFEFD', U'\uFE73'})
        EXPECT_EQ(BaseLetter(other), other);
}

// One way to damage the text of SmallModel(): the first occurrence of `from` becomes `to`, and an
// empty `to` deletes it. `name` also becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct TBadModel {
    const char* name;
    std::string from;
    std::string to;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of TBadModel.
void PrintTo(const TBadModel& c, std::ostream* out) {
    *out << c.name;
}

class BadModel : public testing::TestWithParam<TBadModel> {};

TEST_P(BadModel, DoesNotParse) {
    std::string text = LanguageModelText(SmallModel());
    const std::size_t at = text.find(GetParam().from);
    // Stops a case whose `from` no longer occurs in the text; otherwise replace() would throw
    // std::out_of_range at npos.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, GetParam().from.size(), GetParam().to);
    EXPECT_THROW(ParseLanguageModel(text), EModelError);
}

// The `from` strings quote the text of SmallModel(), so a change of its values must be made here
// as well. 256 is the first cost too large for a byte, and the first pair row holds cells 0 to 7
// times 4, hence 0 to 28.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadModel,
    testing::Values(TBadModel{"CostOutOfRange", "symbols 0 1", "symbols 0 256"},
                    TBadModel{"CostNoNumber", "symbols 0 1", "symbols 0 x"},
                    TBadModel{"RowTooShort", "pairs 0 4 8 12 16 20 24 28\n", "pairs 0 4 8\n"},
                    TBadModel{"RowMissing", "pairs 0 4 8 12 16 20 24 28\n", ""},
                    TBadModel{"LettersUnsorted", "letters abä", "letters bäa"},
                    TBadModel{"NoName", "name Example\n", ""},
                    TBadModel{"UnknownLine", "reference", "preference"},
                    TBadModel{"CharacterCostNoNumber", "é=12", "é=x"},
                    TBadModel{"CharacterCostTwoCharacters", "é=12", "éé=12"},
                    TBadModel{"CharacterCostsUnsorted", "«=20 é=12", "é=12 «=20"},
                    TBadModel{"NoUnseenCost", "unseen 60\n", ""}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct TFoldCase {
    char32_t capital;
    char32_t small;
};

TEST(TextCharacters, CapitalsFoldToTheirSmallLetters) {
    // Not every pair is a capital and its small letter: final ς folds to σ, and İ to a plain i.
    // The last two, ß and א, must stay as they are.
    const TFoldCase cases[] = {{U'A', U'a'}, {U'Ö', U'ö'}, {U'Ł', U'ł'}, {U'Ň', U'ň'},
                               {U'Ž', U'ž'}, {U'Ș', U'ș'}, {U'Ά', U'ά'}, {U'Ω', U'ω'},
                               {U'ς', U'σ'}, {U'Ё', U'ё'}, {U'Я', U'я'}, {U'Ґ', U'ґ'},
                               {U'İ', U'i'}, {U'Ÿ', U'ÿ'}, {U'ß', U'ß'}, {U'א', U'א'}};
    for (const TFoldCase& c : cases)
        EXPECT_EQ(FoldLetter(c.capital), c.small) << std::hex << unsigned(c.capital);
}

TEST(TextCharacters, KindsOfCharacters) {
    EXPECT_EQ(CharacterKind(U'\n'), TCharacterKind::Space);
    EXPECT_EQ(CharacterKind(0x85), TCharacterKind::Space); // EBCDIC's line end
    EXPECT_EQ(CharacterKind(U'\\'), TCharacterKind::Punctuation);
    EXPECT_EQ(CharacterKind(U'4'), TCharacterKind::Punctuation);
    EXPECT_EQ(CharacterKind(0x01), TCharacterKind::Control);
    EXPECT_EQ(CharacterKind(0x9A), TCharacterKind::Control);
    EXPECT_EQ(CharacterKind(0x7F), TCharacterKind::Control);
    EXPECT_EQ(CharacterKind(U'ש'), TCharacterKind::Letter);
    EXPECT_EQ(CharacterKind(U'ب'), TCharacterKind::Letter);
    // × (U+00D7) lies between the Latin-1 letters Ö and Ø, so a plain range of letters would take
    // it in.
    EXPECT_EQ(CharacterKind(U'×'), TCharacterKind::Symbol);
    EXPECT_EQ(CharacterKind(U'▒'), TCharacterKind::Symbol);
}

} // namespace
