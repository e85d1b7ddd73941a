// Colours that stay readable under the desktop's palette, light or dark:
// the contrast of two colours as the web's accessibility guidelines measure
// it, and the choice of a background that keeps text readable.
#pragma once

#include <QColor>

class QPalette;

/// The least contrast between text and its background that stays readable.
inline constexpr double kReadableContrast = 4.5;

/// The contrast ratio of `one` and `other`, from 1 (the same) to 21 (black
/// and white).
double ContrastRatio(const QColor& one, const QColor& other);

/// True when the palette's text is light, as on a dark theme: it reads
/// better on black than on white.
bool HasLightText(const QPalette& palette);

/// `fromPalette` where text of `text` is readable on it, otherwise
/// `fallback`.
QColor ReadableBackground(const QColor& fromPalette, const QColor& fallback, const QColor& text);

/// `colour` where it is readable on `background`, otherwise `colour` mixed
/// with white or black (whichever stands further from the background) just
/// enough to be: a green mark stays greenish on a dark list.
QColor ReadableOn(const QColor& colour, const QColor& background);

/// The background of a changed byte (the table grid's changed cells, the
/// preview's changed bytes): yellow, light under dark text, dark under the
/// light text of a dark palette.
QColor ChangedByteBackground(const QPalette& palette);
