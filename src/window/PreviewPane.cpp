// The preview pane: the start of a file before and after a table.
#include "window/PreviewPane.h"

#include "batch/ErrorReason.h"
#include "charsets/CharsetList.h"
#include "charsets/DisplayCharset.h"
#include "charsets/Iconv.h"
#include "charsets/LikeliestCharset.h"
#include "charsets/TableTarget.h"
#include "engine/ConversionTable.h"
#include "runtime/IoError.h"
#include "session/TableFiles.h"
#include "window/Contrast.h"
#include "window/ListBoxes.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCompleter>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <optional>

namespace {

// A change waits this long for the next before the file is read: arrowing
// down the list reads only the file the user stops on.
constexpr int kFollowDelayMs = 150;

} // namespace

// Marks each changed byte of the hex view, which the dump shows as "XX*":
// bold on the table grid's yellow for a changed byte, light or dark as the
// palette's text asks, the star saying it without colour too.
class TPreviewPane::THexMarks : public QSyntaxHighlighter {
public:
    explicit THexMarks(QPlainTextEdit* view) : QSyntaxHighlighter(view->document()) {
        m_Changed.setFontWeight(QFont::Bold);
        UsePalette(view->palette());
    }

    /// Takes the marks' colours from `palette`, and marks again.
    void UsePalette(const QPalette& palette) {
        m_Changed.setBackground(ChangedByteBackground(palette));
        m_Changed.setForeground(palette.color(QPalette::Text));
        rehighlight();
    }

protected:
    void highlightBlock(const QString& text) override {
        for (qsizetype at = text.indexOf(QLatin1Char('*')); at >= 2;
             at = text.indexOf(QLatin1Char('*'), at + 1))
            setFormat(static_cast<int>(at - 2), 3, m_Changed);
    }

private:
    QTextCharFormat m_Changed;
};

namespace {

// The widths of the hex dump's rows: offset, two sides of 8 cells and 8
// characters, the blanks between; stacked, one side under the other.
constexpr int kStackedHexColumns = 10 + 8 * 3 + 1 + 8;
constexpr int kWideHexColumns = kStackedHexColumns + 2 + 8 * 3 + 1 + 8;

// The texts a read gives the pane, made on the reader's thread.
QString DecodedText(const std::string& bytes, const QString& charset) {
    const TDisplayCharset display(charset.toStdString());
    return QString::fromStdString(display.Text(bytes));
}

} // namespace

struct TPreviewPane::TShown {
    int request = 0;
    QString problem;
    QString likeliestFrom;
    QString likeliestTo;
    QString count;
    QString before;
    QString after;
    QString hexWide;
    QString hexStacked;
};

// The detector of the likeliest charsets, made by the first read that needs
// one (it takes a moment) and then kept: the pane's reads run one at a time.
struct TPreviewPane::TDetectorSlot {
    std::optional<TCharsetDetector> detector;

    const TCharsetDetector& Get() {
        if (!detector)
            detector.emplace(SystemCharsetDetector());
        return *detector;
    }
};

TFilePreview ReadPreview(const std::string& tablePath, const std::string& fileName) {
    TTranslationMap map;
    if (!LoadConversionTable(tablePath, map))
        throw std::runtime_error("the table does not load");
    return PreviewFile(map, fileName);
}

TPreviewPane::TPreviewPane(QWidget* parent)
    : QFrame(parent), m_Detector(std::make_unique<TDetectorSlot>()) {
    setObjectName(QStringLiteral("PreviewPane"));
    setFrameShape(QFrame::StyledPanel);
    m_Readers.setMaxThreadCount(1);
    m_Delay.setSingleShot(true);
    m_Delay.setInterval(kFollowDelayMs);
    connect(&m_Delay, &QTimer::timeout, this, [this] { Read(); });

    lblPreviewCount = new QLabel(this);
    lblPreviewCount->setObjectName(QStringLiteral("lblPreviewCount"));
    lblPreviewCount->setTextFormat(Qt::PlainText);
    lblPreviewCount->setWordWrap(true);

    cbFromCharset = NewCharsetBox("cbFromCharset");
    cbToCharset = NewCharsetBox("cbToCharset");
    edBefore = NewView("edBefore");
    edAfter = NewView("edAfter");
    edHex = NewView("edHex");
    m_HexMarks = new THexMarks(edHex);

    auto* textPage = new QWidget;
    m_TextSides = new QBoxLayout(QBoxLayout::LeftToRight, textPage);
    m_TextSides->setContentsMargins(0, 0, 0, 0);
    AddTextSide(tr("Bef&ore, as:"), cbFromCharset, edBefore);
    AddTextSide(tr("Af&ter, as:"), cbToCharset, edAfter);

    tabPreview = new QTabWidget(this);
    tabPreview->setObjectName(QStringLiteral("tabPreview"));
    tabPreview->addTab(textPage, tr("Text"));
    tabPreview->addTab(edHex, tr("Hex"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPreviewCount);
    layout->addWidget(tabPreview, 1);
    setTabOrder(cbFromCharset, cbToCharset);
    setTabOrder(cbToCharset, edBefore);
    setTabOrder(edBefore, edAfter);
    Follow("", "");
}

TPreviewPane::~TPreviewPane() {
    // A read under way ends before the pane it reports to goes.
    m_Readers.waitForDone();
}

void TPreviewPane::AddTextSide(const QString& caption, QComboBox* charsets, QPlainTextEdit* view) {
    auto* side = new QVBoxLayout;
    auto* label = new QLabel(caption);
    label->setBuddy(charsets);
    side->addWidget(label);
    side->addWidget(charsets);
    side->addWidget(view, 1);
    m_TextSides->addLayout(side, 1);
}

int TPreviewPane::HexWidth(THexLayout layout) const {
    // The dump's longest row and a spare column, in the views' fixed font,
    // with the frame, the document's margins and a scroll bar beside it.
    const QFontMetrics metrics(edHex->font());
    const int columns = layout == THexLayout::Stacked ? kStackedHexColumns : kWideHexColumns;
    const int margins =
        2 * (edHex->frameWidth() + static_cast<int>(edHex->document()->documentMargin()));
    return metrics.horizontalAdvance(QString(columns + 1, QLatin1Char('0'))) + margins +
           edHex->verticalScrollBar()->sizeHint().width();
}

int TPreviewPane::PageWidth() const {
    // Every page of the tabs has the current one's width, shown or not.
    return tabPreview->currentWidget()->width();
}

int TPreviewPane::NarrowestWidth() const {
    return HexWidth(THexLayout::Stacked) + width() - PageWidth();
}

void TPreviewPane::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        m_HexMarks->UsePalette(edHex->palette());
}

void TPreviewPane::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    FitToWidth();
}

void TPreviewPane::FitToWidth() {
    // Where the two sides do not fit beside each other (a narrow screen, a
    // large scale), each takes the whole width, one under the other.
    const int sideWidth =
        std::max(cbFromCharset->sizeHint().width(), cbToCharset->sizeHint().width());
    const bool sideBySide = PageWidth() >= 2 * sideWidth;
    m_TextSides->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    ShowHex();
}

void TPreviewPane::ShowHex() {
    const THexLayout layout = PageWidth() >= HexWidth(THexLayout::SideBySide)
                                  ? THexLayout::SideBySide
                                  : THexLayout::Stacked;
    // Rows that fit need no horizontal scroll bar; left to Qt, one showed
    // at scale 2 with nothing to scroll while the vertical one came and went.
    edHex->setHorizontalScrollBarPolicy(PageWidth() >= HexWidth(layout) ? Qt::ScrollBarAlwaysOff
                                                                        : Qt::ScrollBarAsNeeded);
    if (layout == m_HexLayout && !m_HexStale)
        return;
    m_HexLayout = layout;
    m_HexStale = false;
    edHex->setPlainText(layout == THexLayout::SideBySide ? m_HexWide : m_HexStacked);
}

QString TPreviewPane::CountText(const TFilePreview& preview) {
    const auto size = static_cast<std::int64_t>(preview.before.size());
    const QString changed = QString::fromStdString(GroupedNumber(preview.changed));
    const QString whole = QString::fromStdString(GroupedNumber(size));
    return (size == 1 ? tr("%1 of %2 byte changes") : tr("%1 of %2 bytes change"))
        .arg(changed, whole);
}

QComboBox* TPreviewPane::NewCharsetBox(const char* name) {
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItem(tr("Likeliest"));
    for (const std::string& charset : SingleByteCharsets())
        box->addItem(QString::fromStdString(charset));
    // Typing any part of a name narrows the list to the names that hold it.
    box->completer()->setFilterMode(Qt::MatchContains);
    box->completer()->setCompletionMode(QCompleter::PopupCompletion);
    box->setCurrentIndex(0);
    connect(box, &QComboBox::currentIndexChanged, this, [this] {
        if (onCharsetsChanged)
            onCharsetsChanged();
        Refresh();
    });
    return box;
}

QPlainTextEdit* TPreviewPane::NewView(const char* name) {
    auto* view = new QPlainTextEdit(this);
    view->setObjectName(QString::fromLatin1(name));
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Tab leaves the view, as everywhere else on the window.
    view->setTabChangesFocus(true);
    return view;
}

namespace {

// The chosen charset of `box`; empty for its first entry, the likeliest.
QString ChosenCharset(const QComboBox* box) {
    return box->currentIndex() <= 0 ? QString() : box->currentText();
}

// Chooses `charset` in `box`: the likeliest for an empty name or one the box
// does not list (a state file from an older system, say).
void ChooseCharset(QComboBox* box, const QString& charset) {
    const int index = charset.isEmpty() ? 0 : box->findText(charset);
    box->setCurrentIndex(std::max(index, 0));
}

} // namespace

QString TPreviewPane::FromCharset() const {
    return ChosenCharset(cbFromCharset);
}

QString TPreviewPane::ToCharset() const {
    return ChosenCharset(cbToCharset);
}

void TPreviewPane::SetCharsets(const QString& from, const QString& to) {
    const QSignalBlocker fromBlock(cbFromCharset);
    const QSignalBlocker toBlock(cbToCharset);
    ChooseCharset(cbFromCharset, from);
    ChooseCharset(cbToCharset, to);
    Refresh();
}

void TPreviewPane::ShowLikeliest(QComboBox* box, const QString& charset) {
    box->setItemText(0, charset.isEmpty() ? tr("Likeliest") : tr("Likeliest: %1").arg(charset));
}

void TPreviewPane::Follow(const std::string& fileName, const std::string& tablePath) {
    if (fileName == m_FileName && tablePath == m_TablePath && m_Following)
        return;
    m_Following = true;
    m_FileName = fileName;
    m_TablePath = tablePath;
    Refresh();
}

void TPreviewPane::Refresh() {
    // A read under way or waiting is overtaken.
    ++m_Request;
    if (m_FileName.empty() || m_TablePath.empty()) {
        m_Delay.stop();
        TShown nothing;
        nothing.request = m_Request;
        nothing.problem = tr("Choose a file and a table to see what the table does to it.");
        Show(nothing);
        return;
    }
    lblPreviewCount->setText(tr("Reading %1 ...").arg(DisplayText(m_FileName)));
    m_Delay.start();
}

void TPreviewPane::Read() {
    const int request = m_Request;
    const std::string fileName = m_FileName;
    const std::string tablePath = m_TablePath;
    const QString from = FromCharset();
    const QString to = ToCharset();
    const TPreviewReader read = reader;
    TDetectorSlot* detector = m_Detector.get();
    QPointer<TPreviewPane> pane(this);
    m_Readers.start([=] {
        TShown shown;
        shown.request = request;
        try {
            const TFilePreview preview = read(tablePath, fileName);
            shown.count = CountText(preview);
            shown.hexWide = QString::fromStdString(PreviewHexRows(preview, THexLayout::SideBySide));
            shown.hexStacked = QString::fromStdString(PreviewHexRows(preview, THexLayout::Stacked));
            // Detected only where a side shows the likeliest charset.
            if (from.isEmpty() || to.isEmpty()) {
                const TDisplayCharsets likeliest = LikeliestDisplayCharsets(
                    detector->Get(), preview.before, preview.after,
                    TableTarget(tablePath, TableDescriptionOrEmpty(tablePath)));
                shown.likeliestFrom = QString::fromStdString(likeliest.from);
                shown.likeliestTo = QString::fromStdString(likeliest.to);
            }
            try {
                shown.before =
                    DecodedText(preview.before, from.isEmpty() ? shown.likeliestFrom : from);
                shown.after = DecodedText(preview.after, to.isEmpty() ? shown.likeliestTo : to);
            } catch (const ECharsetError& error) {
                shown.before = shown.after = QString::fromStdString(error.what());
            }
        } catch (const std::exception& error) {
            shown.problem = TPreviewPane::tr("%1 cannot be read: %2")
                                .arg(DisplayText(fileName), DisplayText(ErrorReason(error)));
        }
        QMetaObject::invokeMethod(
            pane,
            [pane, shown] {
                if (pane)
                    pane->Show(shown);
            },
            Qt::QueuedConnection);
    });
}

void TPreviewPane::Show(const TShown& shown) {
    if (shown.request != m_Request)
        return;
    m_LikeliestFrom = shown.likeliestFrom;
    m_LikeliestTo = shown.likeliestTo;
    ShowLikeliest(cbFromCharset, m_LikeliestFrom);
    ShowLikeliest(cbToCharset, m_LikeliestTo);
    lblPreviewCount->setText(shown.problem.isEmpty() ? shown.count : shown.problem);
    edBefore->setPlainText(shown.before);
    edAfter->setPlainText(shown.after);
    m_HexWide = shown.hexWide;
    m_HexStacked = shown.hexStacked;
    m_HexStale = true;
    ShowHex();
}
