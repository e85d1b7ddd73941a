// Where the window's components stand: their rectangles as laid out for a
// screen on which a line of text is 16 pixels high, and the rule that scales
// them to the font the window really uses.
#pragma once

#include <QRect>
#include <QSize>

/// The line height, in pixels, that the layout's numbers were made for.
inline constexpr int kLayoutLineHeight = 16;

/// The client area the layout spans: Panel2 fixes its right and bottom edges.
inline constexpr QSize kLayoutClientSize{761, 569};

/// The layout's rectangle of each placed component (left, top, width, height).
namespace LayoutRect {
inline constexpr QRect kLblTable{200, 312, 50, 16};
inline constexpr QRect kLabel1{8, 312, 180, 16};
inline constexpr QRect kLabel2{144, 8, 96, 16};
inline constexpr QRect kLblRes1{272, 448, 46, 16};
inline constexpr QRect kLblRes2{272, 472, 46, 16};
inline constexpr QRect kBtnExit{640, 512, 97, 33};
inline constexpr QRect kBtnConvert{640, 312, 97, 33};
inline constexpr QRect kLBTables{8, 336, 137, 217};
inline constexpr QRect kLBFiles{144, 32, 609, 257};
inline constexpr QRect kBtnAdd{16, 40, 113, 33};
inline constexpr QRect kBtnRemove{16, 88, 115, 33};
inline constexpr QRect kBtnClear{16, 256, 113, 33};
inline constexpr QRect kMemo1{152, 336, 409, 73};
inline constexpr QRect kBtnStop{640, 352, 97, 33};
inline constexpr QRect kPanel1{360, 0, 185, 17};
inline constexpr QRect kPanel2{0, 560, 761, 9};
/// The whole run's progress bar, in the strip that Panel2 keeps empty.
inline constexpr QRect kPbBatch{8, 561, 745, 7};
} // namespace LayoutRect

/// Scales layout numbers to a font whose line of text is `lineHeight` pixels.
class TLayoutScale {
public:
    explicit TLayoutScale(int lineHeight) : m_LineHeight(lineHeight) {}

    /// `value` scaled and rounded to the nearest pixel.
    int operator()(int value) const;
    /// `rect` with each of its four numbers scaled.
    QRect operator()(const QRect& rect) const;
    /// `size` with both numbers scaled.
    QSize operator()(const QSize& size) const;

private:
    int m_LineHeight;
};
