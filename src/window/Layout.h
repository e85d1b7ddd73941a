// Where the window's components stand: their rectangles as laid out for a
// screen on which a line of text is 16 pixels high, the rule that scales
// them to the font the window really uses, and how each follows the window
// when it is made larger than the layout.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

/// The line height, in pixels, that the layout's numbers were made for.
inline constexpr int kLayoutLineHeight = 16;

/// The client area the layout spans: Panel2 fixes its right and bottom edges.
inline constexpr QSize kLayoutClientSize{761, 569};

/// The layout's rectangle of each placed component (left, top, width, height),
/// named k and the component's name.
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
/// The whole run's progress bar with its percentage and time left: in the
/// free room under the status lines, level with Exit.
inline constexpr QRect kPbBatch{272, 520, 353, 20};
} // namespace LayoutRect

/// How far an edge of a component moves when the window grows: not at all,
/// by the first share of the growth (the table list's column across, the
/// file list down) or by all of it (it keeps its distance to the window's
/// right or bottom edge).
enum class TEdge { Fixed, First, Both };

/// How the four edges of a component follow the window's growth.
struct TAnchors {
    TEdge left = TEdge::Fixed;
    TEdge right = TEdge::Fixed;
    TEdge top = TEdge::Fixed;
    TEdge bottom = TEdge::Fixed;
};

/// How each placed component follows the window: the file list takes the
/// width and the upper half of the height, the table list a quarter of the
/// width and the lower half, the description the rest of that corner; the
/// buttons of the right column, the status lines and the bar go with it.
namespace LayoutAnchors {
using enum TEdge;
inline constexpr TAnchors kLBFiles{Fixed, Both, Fixed, First};
inline constexpr TAnchors kBtnClear{Fixed, Fixed, First, First};
inline constexpr TAnchors kLabel1{Fixed, Fixed, First, First};
inline constexpr TAnchors kLblTable{First, First, First, First};
inline constexpr TAnchors kLBTables{Fixed, First, First, Both};
inline constexpr TAnchors kMemo1{First, Both, First, Both};
inline constexpr TAnchors kLblRes1{First, First, Both, Both};
inline constexpr TAnchors kLblRes2{First, First, Both, Both};
inline constexpr TAnchors kPbBatch{First, Both, Both, Both};
inline constexpr TAnchors kBtnConvert{Both, Both, First, First};
inline constexpr TAnchors kBtnStop{Both, Both, First, First};
inline constexpr TAnchors kBtnExit{Both, Both, Both, Both};
inline constexpr TAnchors kPanel2{Fixed, Both, Both, Both};
/// Label2, Add file, Remove file and Panel1 keep their places.
inline constexpr TAnchors kFixed{};
} // namespace LayoutAnchors

/// `rect`, placed in a client area `grown` larger than the layout's (no
/// part of it negative), its edges moved as `anchors` say.
QRect GrownRect(const QRect& rect, const TAnchors& anchors, const QSize& grown);

/// The window's size and place on a screen whose free area is `available`,
/// for a client area of `layoutSize` and a frame of `frame` around it.
struct TWindowFit {
    /// The client area's size: the layout's, cut to what the screen holds.
    QSize size;
    /// The frame's top left corner: centred, and never off the free area.
    QPoint position;
    /// The smallest size the user can make it: the layout's where the
    /// screen holds it, otherwise the screen's.
    QSize minimum;
};

/// How the window fits the screen: never larger than its free area, never
/// off it, centred where there is room.
TWindowFit FitToScreen(const QSize& layoutSize, const QRect& available, const QMargins& frame);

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
