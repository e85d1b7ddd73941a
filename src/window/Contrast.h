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
