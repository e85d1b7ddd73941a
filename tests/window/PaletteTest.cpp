// The table grid under the desktop's palette, light or dark: every marked
// cell keeps its text readable (a contrast of at least 4.5 to 1).
#include "Becomes.h"
#include "WindowFixture.h"

#include "window/Contrast.h"
#include "window/PreviewPane.h"
#include "window/TableDialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "Files.h"

#include <map>

namespace {

// Measures the colours that the table grid, the file list and the preview hold, once under a light
// palette and once under a dark one. Each case pairs a name with a function that builds its
// palette. The fixture installs that palette before the test body starts the window, and puts the
// old one back afterwards. The tests read colours from cells, icons, text formats and link markup
// rather than from the screen, and hold each pair against kReadableContrast. The last test needs
// no window: it checks the contrast measure itself on known greys.
struct TPaletteCase {
    const char* name;
    // A function and not a palette, because kPalettes is set up before main runs, while Light
    // needs the application's style.
    QPalette (*make)();
};

// GoogleTest finds this by the argument's namespace, so it must stay beside TPaletteCase; a
// failure then prints the name instead of the struct's raw bytes.
void PrintTo(const TPaletteCase& c, std::ostream* out) {
    *out << c.name;
}

QPalette Light() {
    return QApplication::style()->standardPalette();
}

// A dark palette as desktops set it for the Fusion style.
QPalette Dark() {
    QPalette dark;
    // Without a colour group, setColor sets the role for active, inactive and disabled widgets
    // alike, so the window's focus doesn't change what the tests read.
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Mid, QColor(110, 110, 110));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

const TPaletteCase kPalettes[] = {{"Light", Light}, {"Dark", Dark}};

// A text that isn't on the list leaves the selection as it was, without a failure; of several
// equal texts the last one wins.
void SelectRow(QListWidget* list, const QString& text) {
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == text)
            list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

} // namespace

class PaletteTest : public WindowTest, public testing::WithParamInterface<TPaletteCase> {
protected:
    void SetUp() override {
        // The application's palette is shared by the whole process, so it is kept here for
        // TearDown, or later tests would run under this one.
        m_Before = QApplication::palette();
        QApplication::setPalette(GetParam().make());
    }
    void TearDown() override { QApplication::setPalette(m_Before); }

private:
    QPalette m_Before;
};

TEST_P(PaletteTest, TheGridsMarkedCellsStayReadable) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    TTableDialog* dialog = nullptr;
    // The dialog may not exist yet, so each poll looks it up afresh; the assertion keeps a null
    // pointer from the lines below.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        dialog = window.findChild<TTableDialog*>();
        return dialog != nullptr && dialog->isVisible();
    }));
    // Code page 850 to Latin-1 has changed bytes and bytes without a
    // counterpart.
    SelectRow(dialog->LBFrom, QStringLiteral("CP850"));
    SelectRow(dialog->LBTo, QStringLiteral("ISO-8859-1"));
    SaveScreenshot(dialog, (std::string("palette-grid-") + GetParam().name).c_str());
    std::map<TCellKind, int> marked;
    for (int byte = 0; byte < 256; ++byte) {
        // Sixteen bytes to a row: byte 233 (0xE9) is in row 14, column 9.
        const QTableWidgetItem* cell = dialog->gridMap->item(byte / 16, byte % 16);
        const auto kind = static_cast<TCellKind>(cell->data(kCellKindRole).toInt());
        ++marked[kind];
        // A cell without a brush of its own reports black, not the colour it is painted in, so the
        // palette's colour stands in. Otherwise a plain cell would measure as black on black, a
        // ratio of 1.
        const QColor background = cell->background().style() == Qt::NoBrush
                                      ? dialog->gridMap->palette().color(QPalette::Base)
                                      : cell->background().color();
        const QColor text = cell->foreground().style() == Qt::NoBrush
                                ? dialog->gridMap->palette().color(QPalette::Text)
                                : cell->foreground().color();
        EXPECT_GE(ContrastRatio(text, background), kReadableContrast) << "byte " << byte;
    }
    // A kind that no cell had counts as 0 here, so a grid without marks can't pass.
    EXPECT_GT(marked[TCellKind::Changed], 0);
    EXPECT_GT(marked[TCellKind::NoCounterpart], 0);
}

namespace {

// The colour of the most opaque pixel of `pixmap`: a mark's stroke.
QColor StrokeColour(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QColor stroke(Qt::transparent);
    // Smoothed edges are partly transparent and would give a weaker colour. Of equally opaque
    // pixels the first is kept: alphas 0, 90, 255, 255 give the third. An empty picture gives
    // transparent.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > stroke.alpha())
                stroke = image.pixelColor(x, y);
    return stroke;
}

} // namespace

TEST_P(PaletteTest, TheFileMarksStayReadableOnTheListAndOnASelectedRow) {
    const std::string done = WriteFile("a.txt", "AbA");
    const std::string failed = WriteFile("b.txt", "AbA");
    // A folder stands where the copy of b.txt would go, so that file fails and the list shows a
    // failure's mark too.
    MakeDir(m_Dir / "C1_b.txt");
    TfrmMain& window = StartWithFiles({done, failed});
    Click(window.btnConvert);
    QListWidget* list = window.LBFiles;
    const QPalette& colours = list->palette();
    const QColor background = colours.color(QPalette::Active, QPalette::Base);
    const QColor highlight = colours.color(QPalette::Active, QPalette::Highlight);
    for (int row = 0; row < list->count(); ++row) {
        ClickItem(list, row);
        ASSERT_TRUE(list->item(row)->isSelected());
        const QIcon icon = list->item(row)->icon();
        ASSERT_FALSE(icon.isNull()) << "row " << row;
        // Unlike the grid test, this has no fallback: a name without its own brush would read as
        // black and fail on the dark list.
        EXPECT_GE(ContrastRatio(list->item(row)->foreground().color(), background),
                  kReadableContrast)
            << "the name of row " << row;
        EXPECT_GE(ContrastRatio(StrokeColour(icon.pixmap(list->iconSize())), background),
                  kReadableContrast)
            << "the mark of row " << row;
        EXPECT_GE(
            ContrastRatio(StrokeColour(icon.pixmap(list->iconSize(), QIcon::Selected)), highlight),
            kReadableContrast)
            << "the mark of row " << row << " selected";
    }
    // The summary's link to the session log reads on the window too.
    const QString summary = window.lblRes2->text();
    // Matches only six lower-case hex digits, so a link colour written in another form stops the
    // test at the next assertion.
    const QRegularExpressionMatch link =
        QRegularExpression(QStringLiteral("<a [^>]*color:(#[0-9a-f]{6})")).match(summary);
    ASSERT_TRUE(link.hasMatch()) << summary.toStdString();
    EXPECT_GE(
        ContrastRatio(QColor(link.captured(1)), window.lblRes2->palette().color(QPalette::Window)),
        kReadableContrast);
    SaveScreenshot(&window, (std::string("palette-marks-") + GetParam().name).c_str());
}

TEST_P(PaletteTest, ThePreviewsChangedBytesStayReadable) {
    const std::string file = WriteFile("a.txt", "AbA");
    TfrmMain& window = StartWithFiles({file});
    QTest::keyClick(&window, Qt::Key_F3);
    ClickItem(window.LBFiles, 0);
    QPlainTextEdit* hex = window.pnlPreview->edHex;
    // The preview is read off the window's thread; a star beside a byte shows that the result has
    // arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hex->toPlainText().contains(QLatin1Char('*')); }))
        << hex->toPlainText().toStdString();
    window.pnlPreview->tabPreview->setCurrentIndex(1);
    int marked = 0;
    for (QTextBlock block = hex->document()->begin(); block.isValid(); block = block.next()) {
        // Formats laid over the text, as a syntax highlighter does, are kept in the block's layout
        // and not in the document's own character formats.
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            ++marked;
            EXPECT_GE(
                ContrastRatio(range.format.foreground().color(), range.format.background().color()),
                kReadableContrast);
            EXPECT_NE(range.format.background().color(), hex->palette().color(QPalette::Base))
                << "a changed byte stands out from the others";
        }
    }
    // In "AbA" both A's change and the b between them doesn't, which makes two separate ranges.
    EXPECT_EQ(marked, 2) << "each changed byte is marked";
    SaveScreenshot(&window, (std::string("palette-preview-") + GetParam().name).c_str());
}

INSTANTIATE_TEST_SUITE_P(Window, PaletteTest, testing::ValuesIn(kPalettes),
                         [](const testing::TestParamInfo<TPaletteCase>& param) {
                             // The name ends the test's name, as in ".../Dark", so it must be
                             // unique and hold only letters, digits and underscores.
                             return std::string(param.param.name);
                         });

TEST(Contrast, MeasuresAsTheAccessibilityGuidelinesDo) {
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 0.01);
    // Just under the limit of 4.5, so the next check gets the fallback, black, for white text.
    // Grey 118 reaches about 4.54 and is returned unchanged.
    EXPECT_NEAR(ContrastRatio(QColor(119, 119, 119), Qt::white), 4.48, 0.01);
    EXPECT_EQ(ReadableBackground(QColor(119, 119, 119), Qt::black, Qt::white), QColor(Qt::black));
    EXPECT_EQ(ReadableBackground(QColor(118, 118, 118), Qt::black, Qt::white),
              QColor(118, 118, 118));
}
