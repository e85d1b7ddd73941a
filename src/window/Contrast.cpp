/*
 * Measures the contrast of two colours from their luminance and chooses readable colours by it.
 * ReadableOn and ReadableBackground hold the ratio against kReadableContrast, while HasLightText
 * compares the ratios with black and white. Nothing is cached, so a changed palette counts from
 * the next call.
 */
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
    // The weights add up to 1, so white has luminance 1 and black 0.
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

} // namespace

double ContrastRatio(const QColor& one, const QColor& other) {
    const double a = Luminance(one);
    const double b = Luminance(other);
    // The lighter colour is always the dividend, so the order of the arguments does not matter.
    // White and black give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool HasLightText(const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    return ContrastRatio(text, Qt::black) > ContrastRatio(text, Qt::white);
}

QColor ReadableOn(const QColor& colour, const QColor& background) {
    // The ratios with white and with black multiply to 21, so the larger is at least about 4.58
    // and full mixing reaches kReadableContrast on any background.
    const QColor towards =
        ContrastRatio(Qt::white, background) > ContrastRatio(Qt::black, background) ? Qt::white
                                                                                    : Qt::black;
    // In tenths: the mark keeps as much of its own colour as it can.
    for (int step = 0; step <= 10; ++step) {
        // Step 0 tries the colour unmixed, step 10 is `towards` itself.
        const double share = step / 10.0;
        const QColor mixed = QColor::fromRgbF(
            static_cast<float>(colour.redF() * (1 - share) + towards.redF() * share),
            static_cast<float>(colour.greenF() * (1 - share) + towards.greenF() * share),
            static_cast<float>(colour.blueF() * (1 - share) + towards.blueF() * share));
        if (ContrastRatio(mixed, background) >= kReadableContrast)
            return mixed;
    }
    return towards;
}

QColor ChangedByteBackground(const QPalette& palette) {
    return HasLightText(palette) ? QColor(92, 72, 0) : QColor(255, 224, 130);
}

QColor ReadableBackground(const QColor& fromPalette, const QColor& fallback, const QColor& text) {
    return ContrastRatio(fromPalette, text) >= kReadableContrast ? fromPalette : fallback;
}
