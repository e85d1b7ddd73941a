// Fixed ranges of Unicode rather than the C library's locale: the result
// must not depend on the user's locale, and the models were made the same
// way.
#include "charsets/TextCharacters.h"

#include <initializer_list>
#include <string_view>

namespace {

struct TRange {
    char32_t first;
    char32_t last;
};

bool InRanges(char32_t c, std::initializer_list<TRange> ranges) {
    for (const TRange& range : ranges)
        if (c >= range.first && c <= range.last)
            return true;
    return false;
}

bool IsControl(char32_t c) {
    // These controls occur in plain text and must pass, so that CharacterKind gets as far as
    // IsSpace with them; 0x0B, for one, stays a control.
    if (c == U'\t' || c == U'\n' || c == U'\f' || c == U'\r' || c == 0x85)
        return false;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\f' || c == U'\r' || c == 0x85 ||
           c == 0xA0;
}

// Digits and the punctuation of running text, of every script the models
// know.
bool IsPunctuation(char32_t c) {
    return InRanges(c, {{0x21, 0x40},     {0x5B, 0x60},    {0x7B, 0x7E},     {0x85, 0x85},
                        {0xA0, 0xA0},     {0xA7, 0xA7},    {0xA9, 0xA9},     {0xAB, 0xAB},
                        {0xAE, 0xAE},     {0xB0, 0xB0},    {0xB7, 0xB7},     {0xBB, 0xBB},
                        {0x37E, 0x37E},   {0x387, 0x387},  {0x5BE, 0x5BE},   {0x5C0, 0x5C0},
                        {0x5C3, 0x5C3},   {0x5F3, 0x5F4},  {0x60C, 0x60C},   {0x61B, 0x61B},
                        {0x61F, 0x61F},   {0x660, 0x669},  {0x2010, 0x2027}, {0x2039, 0x203A},
                        {0x20AC, 0x20AC}, {0x2116, 0x2116}});
}

bool IsLetter(char32_t c) {
    // Signs that lie inside the ranges below: 0xD7 and 0xF7 among the Latin letters, the others in
    // the Greek block.
    if (c == 0xD7 || c == 0xF7 || c == 0x375 || c == 0x37E || c == 0x384 || c == 0x385 ||
        c == 0x387)
        return false;
    return InRanges(c, {{U'A', U'Z'},
                        {U'a', U'z'},
                        {0xC0, 0x24F},
                        {0x370, 0x3FF},
                        {0x400, 0x481},
                        {0x48A, 0x4FF},
                        {0x5B0, 0x5C7},
                        {0x5D0, 0x5EA},
                        {0x5F0, 0x5F2},
                        {0x610, 0x61A},
                        {0x620, 0x65F},
                        {0x66E, 0x6D3},
                        {0x6D5, 0x6D5},
                        {0xE01, 0xE4E},
                        {0x1E00, 0x1EFF}});
}

} // namespace

bool EndsWords(char32_t c) {
    static constexpr std::u32string_view kWordEnds =
        U".,;:!?)]}\"'«»‹›“”‘’…\u037E\u0387\u05C3\u05F3\u05F4\u060C\u061B\u061F";
    return kWordEnds.find(c) != std::u32string_view::npos;
}

char32_t BaseLetter(char32_t c) {
    // Each run of shapes of one letter, from U+FE80 on: how many shapes it
    // has and the letter.
    struct TShapes {
        int count;
        char32_t letter;
    };
    static constexpr TShapes kShapes[] = {
        {1, 0x621}, {2, 0x622}, {2, 0x623}, {2, 0x624}, {2, 0x625}, {4, 0x626}, {2, 0x627},
        {4, 0x628}, {2, 0x629}, {4, 0x62A}, {4, 0x62B}, {4, 0x62C}, {4, 0x62D}, {4, 0x62E},
        {2, 0x62F}, {2, 0x630}, {2, 0x631}, {2, 0x632}, {4, 0x633}, {4, 0x634}, {4, 0x635},
        {4, 0x636}, {4, 0x637}, {4, 0x638}, {4, 0x639}, {4, 0x63A}, {4, 0x641}, {4, 0x642},
        {4, 0x643}, {4, 0x644}, {4, 0x645}, {4, 0x646}, {4, 0x647}, {2, 0x648}, {2, 0x649},
        {4, 0x64A}, {8, 0x644}};
    // The marks' shapes, from U+FE70 on, by pairs: fathatan, dammatan,
    // kasratan, fatha, damma, kasra, shadda, sukun.
    if (c >= 0xFE70 && c <= 0xFE7F && c != 0xFE73 && c != 0xFE75)
        return c <= 0xFE71 ? 0x64B : 0x64C + (c - 0xFE72) / 2;
    char32_t first = 0xFE80;
    for (const TShapes& shapes : kShapes) {
        if (c >= first && c < first + char32_t(shapes.count))
            return shapes.letter;
        first += char32_t(shapes.count);
    }
    return c;
}

// The order of the tests settles overlaps: 0xA0 is in both the space and the punctuation sets and
// comes out as Space, and 0x5BE, inside a Hebrew letter range, as Punctuation. What no test
// claims, such as 0x2500, is a Symbol.
TCharacterKind CharacterKind(char32_t c) {
    if (IsControl(c))
        return TCharacterKind::Control;
    if (IsSpace(c))
        return TCharacterKind::Space;
    if (IsPunctuation(c))
        return TCharacterKind::Punctuation;
    if (IsLetter(c))
        return TCharacterKind::Letter;
    return TCharacterKind::Symbol;
}

char32_t FoldLetter(char32_t c) {
    // 0xD7 is the multiplication sign; shifting it would give 0xF7, the division sign.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    // Latin Extended-A pairs its letters capital first, on even code points
    // except in the two runs where they start on odd ones.
    if (c >= 0x100 && c <= 0x17F) {
        // Its small letter lies outside this block, so the pairing by neighbours cannot reach it.
        if (c == 0x178)
            return 0xFF;
        if (c == 0x130) // Turkish capital I with dot
            return U'i';
        // In these runs 0x139 becomes 0x13A, whereas elsewhere in the block 0x100 becomes 0x101.
        const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // Small letters without a capital next to them. The parity rule would turn the even 0x138
        // into 0x139, a different letter.
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F)
            return c;
        return (c % 2 == (oddCapitals ? 1 : 0)) ? c + 1 : c;
    }
    if (c >= 0x200 && c <= 0x233)
        return c % 2 == 0 ? c + 1 : c;
    // 0x3A2 is unassigned; the gap faces final sigma, 0x3C2, among the small letters.
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2)
        return c + 0x20;
    if (c == 0x386)
        return 0x3AC;
    // The accented Greek capitals do not share one distance to their small letters: 0x388 becomes
    // 0x3AD here, while 0x38E becomes 0x3CD below.
    if (c >= 0x388 && c <= 0x38A)
        return c + 0x25;
    if (c == 0x38C)
        return 0x3CC;
    if (c == 0x38E || c == 0x38F)
        return c + 0x3F;
    if (c == 0x3C2)
        return 0x3C3;
    if (c >= 0x410 && c <= 0x42F)
        return c + 0x20;
    // This row stands before the basic capitals but its small letters follow the basic small ones,
    // hence the larger step: 0x401 becomes 0x451.
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    // Capitals are even here, each followed by its small letter: 0x490 becomes 0x491, which itself
    // stays.
    if (c >= 0x490 && c <= 0x4BF)
        return c % 2 == 0 ? c + 1 : c;
    return c;
}
