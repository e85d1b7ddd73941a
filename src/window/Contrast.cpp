#include "window/Contrast.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

// The relative luminance of a colour channel of 0 to 1.
double Linear(double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

} // namespace

double ContrastRatio(const QColor& one, const QColor& other) {
    const double a = Luminance(one);
    const double b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool HasLightText(const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    return ContrastRatio(text, Qt::black) > ContrastRatio(text, Qt::white);
}

QColor ReadableBackground(const QColor& fromPalette, const QColor& fallback, const QColor& text) {
    return ContrastRatio(fromPalette, text) >= kReadableContrast ? fromPalette : fallback;
}
