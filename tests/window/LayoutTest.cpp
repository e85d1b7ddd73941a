// The window's layout: names, places scaled to the font, captions, tab
// order, size, colour and icon; and the scaling rule itself.
#include "WindowFixture.h"

#include "window/Layout.h"
#include "window/PreviewPane.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

#include <vector>

// At a line height of 16 the factor is 16/16, so rectangles and sizes come back unchanged. This
// pins the unit in which the layout's numbers are written.
TEST(LayoutScale, KeepsTheLayoutAtItsOwnLineHeight) {
    TLayoutScale scale(16);
    EXPECT_EQ(scale(QRect(144, 32, 609, 257)), QRect(144, 32, 609, 257));
    EXPECT_EQ(scale(QSize(761, 569)), QSize(761, 569));
}

TEST(LayoutScale, ScalesByTheLineHeightOverSixteenRounded) {
    struct Case {
        int lineHeight;
        int value;
        int scaled;
    };
    // Each result is value * lineHeight / 16, rounded to the nearest whole number with halves
    // going up. 761 at 13 is 618.3 and gives 618, while 10 at 20 is 12.5 and gives 13. The last
    // row, 1 at 8, is 0.5 and must give 1, so that a one-pixel place does not vanish with a small
    // font.
    for (Case c : {Case{13, 761, 618}, Case{13, 569, 462}, Case{20, 761, 951}, Case{20, 10, 13},
                   Case{24, 9, 14}, Case{12, 2, 2}, Case{8, 1, 1}})
        EXPECT_EQ(TLayoutScale(c.lineHeight)(c.value), c.scaled)
            << c.value << " at line height " << c.lineHeight;
}

namespace {

// The tests of the window's layout, on the common window fixture.
using WindowLayout = WindowTest;

// The name is the object name by which findChild looks the widget up, so each row pins that name
// as well as the place. Rows with label set are compared by position and height, without the
// width.
struct TPlaced {
    const char* name;
    QRect rect;
    bool label;
};

// The form's places at its own line height of 16 pixels, written out here
// rather than taken from the layout code, so that a wrong number there shows.
const std::vector<TPlaced> kPlaced = {
    {"lblTable", {200, 312, 50, 16}, true},    {"Label1", {8, 312, 180, 16}, true},
    {"Label2", {144, 8, 96, 16}, true},        {"lblRes1", {272, 448, 46, 16}, true},
    {"lblRes2", {272, 472, 46, 16}, true},     {"btnExit", {640, 512, 97, 33}, false},
    {"btnConvert", {640, 312, 97, 33}, false}, {"LBTables", {8, 336, 137, 217}, false},
    {"LBFiles", {144, 32, 609, 257}, false},   {"btnAdd", {16, 40, 113, 33}, false},
    {"btnRemove", {16, 88, 115, 33}, false},   {"btnClear", {16, 256, 113, 33}, false},
    {"Memo1", {152, 336, 409, 73}, false},     {"btnStop", {640, 352, 97, 33}, false},
    {"Panel1", {360, 0, 185, 17}, false},      {"Panel2", {0, 560, 761, 9}, false},
};

} // namespace

TEST_F(WindowLayout, ComponentsStandAtTheirScaledPlaces) {
    TfrmMain& window = Start();
    // The expected places are scaled by the line height of the font the window really has, so the
    // test holds on machines with different default fonts.
    TLayoutScale scale(QFontMetrics(window.font()).height());
    for (const TPlaced& placed : kPlaced) {
        auto* widget = window.findChild<QWidget*>(QString::fromLatin1(placed.name));
        ASSERT_NE(widget, nullptr) << placed.name;
        QRect expected = scale(placed.rect);
        if (placed.label) {
            // Labels size themselves to their text.
            EXPECT_EQ(widget->pos(), expected.topLeft()) << placed.name;
            EXPECT_EQ(widget->height(), expected.height()) << placed.name;
        } else {
            EXPECT_EQ(widget->geometry(), expected) << placed.name;
        }
    }
    EXPECT_EQ(window.size(), scale(QSize(761, 569)));
    EXPECT_EQ(window.objectName(), QStringLiteral("frmMain"));
    EXPECT_EQ(window.findChild<QObject*>(QStringLiteral("OpenDialog1")), nullptr)
        << "a replaced dialog is not the window's own";
    EXPECT_EQ(window.OpenDialog1->objectName(), QStringLiteral("OpenDialog1"));
}

TEST_F(WindowLayout, LabelsGrowWithTheirText) {
    TfrmMain& window = Start();
    int before = window.lblRes1->width();
    // FileStarted is called directly, with no run behind it. The 200-character name is far wider
    // than the label's text at the start, so a label that kept its first width would fail both
    // checks, the second because its text would be cut off.
    window.FileStarted(TRunFile{0, std::string(200, 'x'), 0});
    EXPECT_GT(window.lblRes1->width(), before);
    EXPECT_GE(window.lblRes1->width(), window.lblRes1->sizeHint().width());
}

TEST_F(WindowLayout, CaptionsCarryTheirAccessKeys) {
    TfrmMain& window = Start();
    EXPECT_EQ(window.btnExit->text(), QStringLiteral("&Exit"));
    EXPECT_EQ(window.btnConvert->text(), QStringLiteral("Run &batch"));
    EXPECT_EQ(window.btnAdd->text(), QStringLiteral("&Add file"));
    EXPECT_EQ(window.btnRemove->text(), QStringLiteral("&Remove file"));
    EXPECT_EQ(window.btnClear->text(), QStringLiteral("&Clear list"));
    EXPECT_EQ(window.btnStop->text(), QStringLiteral("&Stop"));
    EXPECT_EQ(window.Label1->text(), QStringLiteral("Available Conversion Tables :"));
    EXPECT_EQ(window.Label2->text(), QStringLiteral("Files to convert :"));
}

TEST_F(WindowLayout, TabOrderRunsFromExitToStop) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    std::vector<QWidget*> order;
    // The focus chain is a ring, so the walk starts at btnExit and ends when it comes back there.
    // The chain also holds widgets that the Tab key skips, such as labels and panels, and the
    // focus policy filters those out.
    QWidget* widget = window.btnExit;
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            order.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != window.btnExit);
    const std::vector<QWidget*> windowOrder{
        window.btnExit,         window.btnConvert, window.LBTables, window.LBFiles,
        window.btnAdd,          window.btnRemove,  window.btnClear, window.btnPreview,
        window.btnOutputFolder, window.btnUndoRun, window.Memo1,    window.btnStop};
    // This has to stop the test when too few widgets were found: the range built next takes
    // windowOrder.size() elements from the start of order and would run past its end.
    ASSERT_GE(order.size(), windowOrder.size());
    EXPECT_EQ(std::vector<QWidget*>(
                  order.begin(), order.begin() + static_cast<std::ptrdiff_t>(windowOrder.size())),
              windowOrder);
    // Then the preview pane's own controls, and nothing else.
    for (std::size_t i = windowOrder.size(); i < order.size(); ++i)
        EXPECT_TRUE(window.pnlPreview->isAncestorOf(order[i]) || order[i] == window.lblRes2)
            << order[i]->objectName().toStdString();
}

TEST_F(WindowLayout, WindowHasButtonFaceColourIconAndBorderlessMemo) {
    TfrmMain& window = Start();
    EXPECT_EQ(window.palette().color(QPalette::Window), window.palette().color(QPalette::Button));
    EXPECT_TRUE(window.autoFillBackground());
    EXPECT_FALSE(window.windowIcon().isNull());
    // value(0) gives an invalid QSize when the icon has no sizes, so an empty icon fails the
    // comparison instead of reading outside the list.
    EXPECT_EQ(window.windowIcon().availableSizes().value(0), QSize(32, 32));
    EXPECT_EQ(window.Memo1->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(window.Memo1->palette().color(QPalette::Base),
              window.palette().color(QPalette::Window));
    EXPECT_FALSE(window.Memo1->isReadOnly());
    EXPECT_EQ(window.Panel1->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(window.Panel1->focusPolicy(), Qt::NoFocus);
}

TEST_F(WindowLayout, WindowIsCentredOnTheScreen) {
    TfrmMain& window = Start();
    ShowWindow();
    // The two centres may differ by as much as the frame adds to the window, plus one pixel for
    // the rounding of whole-number centres. With no frame, the allowance is that one pixel.
    QPoint offset = window.frameGeometry().center() - window.screen()->availableGeometry().center();
    // Within the frame's size: centred as a whole, not just its client area.
    EXPECT_LE(std::abs(offset.x()), window.frameGeometry().width() - window.width() + 1);
    EXPECT_LE(std::abs(offset.y()), window.frameGeometry().height() - window.height() + 1);
}

TEST_F(WindowLayout, DescriptionBoxShowsWholeLinesOnly) {
    // Sixty words with no line break between them form a single text block, which the box has to
    // wrap. The test measures the wrapped lines of that first block.
    std::string description;
    for (int i = 0; i < 60; ++i)
        description += "word" + std::to_string(i) + " ";
    WriteTable("t.tbl", description + "\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    ClickItem(window.LBTables, 0);

    QTextLayout* text = window.Memo1->document()->firstBlock().layout();
    ASSERT_GT(text->lineCount(), 6) << "more lines than the box can show";
    // The line height is taken as the distance between the tops of two wrapped lines, so it is the
    // spacing really used on screen and not a number worked out from the font.
    qreal lineHeight = text->lineAt(1).y() - text->lineAt(0).y();
    int margin = static_cast<int>(window.Memo1->document()->documentMargin());
    int viewport = window.Memo1->viewport()->height();
    // The text area ends on the bottom of a line, so no line is sliced.
    qreal lines = (viewport - margin) / lineHeight;
    EXPECT_GE(lines, 1.0);
    // With a margin of 4, a line height of 16 and a viewport of 68, for example, this is (68 - 4)
    // / 16 = 4 whole lines. A viewport of 76 would give 4.5 and fail, as half a line would show.
    // The small tolerance allows for fractional line heights.
    EXPECT_NEAR(lines, std::round(lines), 0.05) << viewport << " " << lineHeight;
    EXPECT_GT(viewport + lineHeight, window.Memo1->contentsRect().height())
        << "no more than one line's height is given up";
    // The box itself keeps its scaled place. The height given up for whole lines comes off the
    // text area inside it, so the box still lines up with its neighbours.
    EXPECT_EQ(window.Memo1->geometry(),
              TLayoutScale(QFontMetrics(window.font()).height())(QRect(152, 336, 409, 73)));
}

namespace {

// The field grown is how much wider and higher the window is than its layout, and placed is where
// a rectangle that starts at (10, 20) with a size of 100 by 50 must then stand.
struct TGrowCase {
    const char* name;
    TAnchors anchors;
    QSize grown;
    QRect placed;
};

// GoogleTest finds this overload by the type's namespace and uses it to print a parameter. Without
// it, a failure would show the case as raw bytes.
void PrintTo(const TGrowCase& c, std::ostream* out) {
    *out << c.name;
}

class GrownRectTest : public testing::TestWithParam<TGrowCase> {};

} // namespace

TEST_P(GrownRectTest, EachEdgeMovesByItsShareOfTheGrowth) {
    EXPECT_EQ(GrownRect({10, 20, 100, 50}, GetParam().anchors, GetParam().grown),
              GetParam().placed);
}

// Each edge moves by its own share of the growth. For kMemo1 with 400 by 200 more, the left edge
// moves a quarter, from 10 to 110, and the right edge the whole 400, from 110 to 510, which leaves
// a width of 400. The top moves by half, from 20 to 120, and the bottom by the whole 200, from 70
// to 270, so the height is 150.
INSTANTIATE_TEST_SUITE_P(
    Window, GrownRectTest,
    testing::Values(
        TGrowCase{"NoGrowthKeepsTheLayout", LayoutAnchors::kMemo1, {0, 0}, {10, 20, 100, 50}},
        TGrowCase{"FixedStays", LayoutAnchors::kFixed, {400, 200}, {10, 20, 100, 50}},
        // A quarter of the width and half of the height are the first shares.
        TGrowCase{"FileListTakesTheWidthAndTheUpperHalf",
                  LayoutAnchors::kLBFiles,
                  {400, 200},
                  {10, 20, 500, 150}},
        TGrowCase{"TableListTakesAQuarterAndTheLowerHalf",
                  LayoutAnchors::kLBTables,
                  {400, 200},
                  {10, 120, 200, 150}},
        TGrowCase{"DescriptionTakesTheRestOfItsCorner",
                  LayoutAnchors::kMemo1,
                  {400, 200},
                  {110, 120, 400, 150}},
        TGrowCase{"ExitKeepsItsCorner", LayoutAnchors::kBtnExit, {400, 200}, {410, 220, 100, 50}},
        TGrowCase{
            "ShrinkingCountsAsNoGrowth", LayoutAnchors::kLBFiles, {-50, -30}, {10, 20, 100, 50}}),
    [](const testing::TestParamInfo<TGrowCase>& param) { return param.param.name; });

namespace {

// The frame is given as left, top, right and bottom. The position is the top left corner of the
// window with its frame, while size and minimum leave the frame out.
struct TFitCase {
    const char* name;
    QRect available;
    QMargins frame;
    QSize size;
    QPoint position;
    QSize minimum;
};

void PrintTo(const TFitCase& c, std::ostream* out) {
    *out << c.name;
}

class FitToScreenTest : public testing::TestWithParam<TFitCase> {};

} // namespace

TEST_P(FitToScreenTest, NeverLargerThanTheFreeAreaNorOffIt) {
    const TFitCase& c = GetParam();
    TWindowFit fit = FitToScreen({761, 569}, c.available, c.frame);
    EXPECT_EQ(fit.size, c.size);
    EXPECT_EQ(fit.position, c.position);
    EXPECT_EQ(fit.minimum, c.minimum);
    // The fitted size is grown by the frame before the comparison, because the title bar and
    // borders must also lie inside the free area.
    EXPECT_TRUE(c.available.contains(QRect(fit.position, fit.size.grownBy(c.frame))));
}

// A layout with room to spare is centred with its frame: 761 + 4 + 4 = 769 wide, so x is (1281 -
// 769) / 2 = 256, and 569 + 28 + 4 = 601 high, so y is 399 / 2, cut to 199. On 640 by 480 the
// frame leaves 632 by 448, and the minimum shrinks too, since a larger minimum would push the
// window off the screen. Width and height are fitted separately, as the last row shows.
INSTANTIATE_TEST_SUITE_P(
    Window, FitToScreenTest,
    testing::Values(
        TFitCase{"RoomyScreenCentresTheLayout",
                 {0, 0, 1281, 1000},
                 {},
                 {761, 569},
                 {260, 215},
                 {761, 569}},
        TFitCase{"FrameCountsForCentring",
                 {0, 0, 1281, 1000},
                 {4, 28, 4, 4},
                 {761, 569},
                 {256, 199},
                 {761, 569}},
        TFitCase{
            "PanelOnTheTopAndLeft", {60, 30, 1220, 770}, {}, {761, 569}, {289, 130}, {761, 569}},
        TFitCase{"SmallScreenFillsItsFreeArea",
                 {0, 0, 640, 480},
                 {4, 28, 4, 4},
                 {632, 448},
                 {0, 0},
                 {632, 448}},
        TFitCase{
            "ScaleFactorTwoOnWideScreen", {0, 0, 640, 400}, {}, {640, 400}, {0, 0}, {640, 400}},
        TFitCase{
            "TooNarrowOnlyAcross", {100, 50, 700, 900}, {}, {700, 569}, {100, 215}, {700, 569}}),
    [](const testing::TestParamInfo<TFitCase>& param) { return param.param.name; });
