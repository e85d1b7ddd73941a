// What a character is to the language models: a letter (folded to one
// case), a space, punctuation (digits too), another symbol, or a control
// character that plain text does not hold.
#pragma once

/// The kinds of character that the language models tell apart.
enum class TCharacterKind {
    Space,
    Punctuation,
    Letter,
    Symbol,
    Control,
};

/// The kind of the Unicode character `c`. Letters are those of the Latin,
/// Greek, Cyrillic, Hebrew and Arabic scripts; tab, the line ends and the
/// next-line control of EBCDIC text are spaces.
TCharacterKind CharacterKind(char32_t c);

/// Whether the punctuation `c` is of the kind that follows a word: the
/// marks that end a clause or sentence, closing brackets and quotation
/// marks. The rest (opening brackets, dashes, slashes, digits, signs)
/// stands between words or before them.
bool EndsWords(char32_t c);

/// The letter that the Arabic presentation form `c` (an isolated, final,
/// initial or medial shape, as IBM's CP864 holds them) is a shape of; a
/// ligature of lam and alef is its lam. Any other character as it is.
char32_t BaseLetter(char32_t c);

/// The small letter of the capital `c` in the scripts above; any other
/// character as it is. Final sigma folds to sigma.
char32_t FoldLetter(char32_t c);
