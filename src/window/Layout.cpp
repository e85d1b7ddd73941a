#include "window/Layout.h"

int TLayoutScale::operator()(int value) const {
    // Rounded half away from zero, in integers, so that a scale of 1 leaves
    // every number as it is.
    long long scaled = static_cast<long long>(value) * m_LineHeight;
    long long half = kLayoutLineHeight / 2;
    return static_cast<int>((scaled + (scaled < 0 ? -half : half)) / kLayoutLineHeight);
}

QRect TLayoutScale::operator()(const QRect& rect) const {
    return {(*this)(rect.left()), (*this)(rect.top()), (*this)(rect.width()),
            (*this)(rect.height())};
}

QSize TLayoutScale::operator()(const QSize& size) const {
    return {(*this)(size.width()), (*this)(size.height())};
}
