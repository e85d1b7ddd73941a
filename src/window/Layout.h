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
inline constexpr QRect lblTable{200, 312, 50, 16};
inline constexpr QRect Label1{8, 312, 180, 16};
inline constexpr QRect Label2{144, 8, 96, 16};
inline constexpr QRect lblRes1{272, 448, 46, 16};
inline constexpr QRect lblRes2{272, 472, 46, 16};
inline constexpr QRect btnExit{640, 512, 97, 33};
inline constexpr QRect btnConvert{640, 312, 97, 33};
inline constexpr QRect LBTables{8, 336, 137, 217};
inline constexpr QRect LBFiles{144, 32, 609, 257};
inline constexpr QRect btnAdd{16, 40, 113, 33};
inline constexpr QRect btnRemove{16, 88, 115, 33};
inline constexpr QRect btnClear{16, 256, 113, 33};
inline constexpr QRect Memo1{152, 336, 409, 73};
inline constexpr QRect btnStop{640, 352, 97, 33};
inline constexpr QRect Panel1{360, 0, 185, 17};
inline constexpr QRect Panel2{0, 560, 761, 9};
/// The whole run's progress bar, in the strip that Panel2 keeps empty.
inline constexpr QRect pbBatch{8, 561, 745, 7};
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
