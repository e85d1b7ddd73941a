#include "window/Layout.h"

#include <algorithm>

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

namespace {

// How far an edge moves for a growth of `first` and `both` pixels.
int Moved(TEdge edge, int first, int both) {
    switch (edge) {
    case TEdge::Fixed:
        return 0;
    case TEdge::First:
        return first;
    case TEdge::Both:
        return both;
    }
    return 0;
}

} // namespace

QRect GrownRect(const QRect& rect, const TAnchors& anchors, const QSize& grown) {
    // The table list's column takes a quarter of the new width; the file
    // list takes half of the new height.
    const int wide = std::max(grown.width(), 0);
    const int tall = std::max(grown.height(), 0);
    const int firstWide = wide / 4;
    const int firstTall = tall / 2;
    const int left = rect.left() + Moved(anchors.left, firstWide, wide);
    const int top = rect.top() + Moved(anchors.top, firstTall, tall);
    const int right = rect.left() + rect.width() + Moved(anchors.right, firstWide, wide);
    const int bottom = rect.top() + rect.height() + Moved(anchors.bottom, firstTall, tall);
    return {left, top, right - left, bottom - top};
}

TWindowFit FitToScreen(const QSize& layoutSize, const QRect& available, const QMargins& frame) {
    const QSize room(std::max(available.width() - frame.left() - frame.right(), 1),
                     std::max(available.height() - frame.top() - frame.bottom(), 1));
    TWindowFit fit;
    fit.size = layoutSize.boundedTo(room);
    fit.minimum = fit.size;
    const QSize outer = fit.size.grownBy(frame);
    // Centred; where the window fills the free area, its top left corner.
    fit.position = {available.left() + std::max((available.width() - outer.width()) / 2, 0),
                    available.top() + std::max((available.height() - outer.height()) / 2, 0)};
    return fit;
}
