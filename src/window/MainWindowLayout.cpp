// The window's layout: every component under its name, at its place scaled
// to the window's font, with its caption, visibility, enabled state and
// place in the tab order; how the components follow a resized window, and
// how the window fits the screen.
#include "window/ListBoxes.h"
#include "window/MainWindow.h"
#include "window/Memo.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <array>

#include "window/resources/convertor.xpm"

namespace {

// The bytes of a label's caption, kept beside the text it shows, which may
// be cut to fit and is decoded for display.
constexpr char kCaptionBytes[] = "captionBytes";

// The layout's margin to the right of a label, so that a cut text still
// ends clear of the window's edge.
constexpr int kLabelRightMargin = 8;

} // namespace

QPushButton* TfrmMain::NewButton(const char* name, const char* caption, const QRect& rect) {
    auto* button = new QPushButton(tr(caption), m_Client);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(m_Scale(rect));
    button->setAutoDefault(false);
    return button;
}

QLabel* TfrmMain::NewLabel(const char* name, const char* caption, const QRect& rect) {
    auto* label = new QLabel(m_Client);
    label->setObjectName(QString::fromLatin1(name));
    // File names are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(m_Scale(rect));
    SetCaption(label, *caption != '\0' ? tr(caption).toStdString() : std::string());
    return label;
}

QFrame* TfrmMain::NewPanel(const char* name, const QRect& rect) {
    auto* panel = new QFrame(m_Client);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::NoFrame);
    panel->setGeometry(m_Scale(rect));
    return panel;
}

void TfrmMain::SetCaption(QLabel* label, const std::string& text) {
    SetCaption(label, text, DisplayText(text));
}

void TfrmMain::SetCaption(QLabel* label, const std::string& text, const QString& shown) {
    label->setProperty(kCaptionBytes, QByteArray::fromStdString(text));
    label->setTextFormat(Qt::PlainText);
    // Only the summary's link takes the focus; a plain caption is no stop
    // of Tab.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFocusPolicy(Qt::NoFocus);
    // A caption that would run past the window's right edge (a long path in
    // "Converting ...") is cut in the middle, so that the file name shows;
    // the whole text is its tooltip. Labels size themselves to their text,
    // keeping their top left corner.
    QString fitted = m_RunView.ShowCaption(*label, shown, std::max(CaptionRoom(label), 0),
                                           m_Scale(kLayoutLineHeight));
    QString whole = DisplayText(text);
    label->setToolTip(fitted == whole ? QString() : whole);
}

int TfrmMain::CaptionRoom(const QLabel* label) const {
    return m_Client->width() - label->x() - m_Scale(kLabelRightMargin);
}

std::string TfrmMain::Caption(const QLabel* label) {
    return label->property(kCaptionBytes).toByteArray().toStdString();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlacePreview();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_Client && event->type() == QEvent::Resize)
        PlaceComponents();
    return QWidget::eventFilter(watched, event);
}

void TfrmMain::PlaceComponents() {
    const QSize grown = m_Client->size() - m_Scale(kLayoutClientSize);
    struct TPlacement {
        QWidget* widget;
        QRect rect;
        TAnchors anchors;
    };
    const TPlacement placements[] = {
        {lblTable, LayoutRect::kLblTable, LayoutAnchors::kLblTable},
        {Label1, LayoutRect::kLabel1, LayoutAnchors::kLabel1},
        {Label2, LayoutRect::kLabel2, LayoutAnchors::kFixed},
        {lblRes1, LayoutRect::kLblRes1, LayoutAnchors::kLblRes1},
        {lblRes2, LayoutRect::kLblRes2, LayoutAnchors::kLblRes2},
        {btnExit, LayoutRect::kBtnExit, LayoutAnchors::kBtnExit},
        {btnConvert, LayoutRect::kBtnConvert, LayoutAnchors::kBtnConvert},
        {LBTables, LayoutRect::kLBTables, LayoutAnchors::kLBTables},
        {LBFiles, LayoutRect::kLBFiles, LayoutAnchors::kLBFiles},
        {btnAdd, LayoutRect::kBtnAdd, LayoutAnchors::kFixed},
        {btnRemove, LayoutRect::kBtnRemove, LayoutAnchors::kFixed},
        {btnClear, LayoutRect::kBtnClear, LayoutAnchors::kBtnClear},
        {Memo1, LayoutRect::kMemo1, LayoutAnchors::kMemo1},
        {btnStop, LayoutRect::kBtnStop, LayoutAnchors::kBtnStop},
        {Panel1, LayoutRect::kPanel1, LayoutAnchors::kFixed},
        {Panel2, LayoutRect::kPanel2, LayoutAnchors::kPanel2},
        {pbBatch, LayoutRect::kPbBatch, LayoutAnchors::kPbBatch},
    };
    for (const TPlacement& placement : placements) {
        QRect rect = GrownRect(m_Scale(placement.rect), placement.anchors, grown);
        // Labels keep the width of their text.
        if (qobject_cast<QLabel*>(placement.widget) != nullptr)
            placement.widget->move(rect.topLeft());
        else
            placement.widget->setGeometry(rect);
    }
    // The status lines are cut again to the new width from their whole
    // text; a summary keeps its counts and gives up part of the log's name.
    SetCaption(lblRes1, Caption(lblRes1));
    if (m_Summary)
        ShowSummary(*m_Summary);
    else
        SetCaption(lblRes2, Caption(lblRes2));
}

void TfrmMain::FitToScreen() {
    const QRect available = screen()->availableGeometry();
    // The frame is known once the window is shown; before, it counts as none.
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const TWindowFit fit = ::FitToScreen(m_Scale(kLayoutClientSize), available, frame);
    setMinimumSize(fit.minimum);
    resize(fit.size);
    move(fit.position);
}

void TfrmMain::CreateComponents() {
    setObjectName(QStringLiteral("frmMain"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    setAutoFillBackground(true);
    setWindowIcon(QPixmap(convertor_xpm));

    // The client area is never smaller than the layout; a window smaller
    // than that (on a small screen) scrolls it, and Tab brings each control
    // into view.
    m_Scroller = new QScrollArea(this);
    m_Scroller->setObjectName(QStringLiteral("Scroller"));
    m_Scroller->setFrameShape(QFrame::NoFrame);
    m_Scroller->setFocusPolicy(Qt::NoFocus);
    m_Scroller->setWidgetResizable(true);
    m_Client = new QWidget;
    m_Client->setObjectName(QStringLiteral("Client"));
    m_Client->setMinimumSize(m_Scale(kLayoutClientSize));
    m_Client->resize(m_Scale(kLayoutClientSize));
    m_Client->setAutoFillBackground(true);
    m_Scroller->setWidget(m_Client);
    m_Client->installEventFilter(this);

    // Created in the layout's order, which is also the order of the focus
    // chain before SetTabOrder refines it.
    lblTable = NewLabel("lblTable", "", LayoutRect::kLblTable);
    lblTable->hide();
    Label1 = NewLabel("Label1", QT_TR_NOOP("Available Conversion Tables :"), LayoutRect::kLabel1);
    Label2 = NewLabel("Label2", QT_TR_NOOP("Files to convert :"), LayoutRect::kLabel2);
    lblRes1 = NewLabel("lblRes1", "", LayoutRect::kLblRes1);
    lblRes1->hide();
    lblRes2 = NewLabel("lblRes2", "", LayoutRect::kLblRes2);
    lblRes2->hide();
    btnExit = NewButton("btnExit", QT_TR_NOOP("&Exit"), LayoutRect::kBtnExit);
    btnConvert = NewButton("btnConvert", QT_TR_NOOP("Run &batch"), LayoutRect::kBtnConvert);
    btnConvert->setEnabled(false);

    LBTables = new TListBox(m_Client, m_Scale(kLayoutLineHeight));
    LBTables->setObjectName(QStringLiteral("LBTables"));
    LBTables->setGeometry(m_Scale(LayoutRect::kLBTables));
    // Every table's name ends so; where names are cut, what tells two
    // tables apart keeps the room.
    LBTables->SetSharedEnding(QStringLiteral(".tbl"));
    auto* files = new TListBox(m_Client, m_Scale(kLayoutLineHeight));
    files->setObjectName(QStringLiteral("LBFiles"));
    files->setGeometry(m_Scale(LayoutRect::kLBFiles));
    // A run's marks stand inside the line; an unmarked item keeps all of it
    // for its name.
    const int markSide = m_Scale(kLayoutLineHeight) - 2;
    files->setIconSize(QSize(markSide, markSide));
    LBFiles = files;

    btnAdd = NewButton("btnAdd", QT_TR_NOOP("&Add file"), LayoutRect::kBtnAdd);
    btnRemove = NewButton("btnRemove", QT_TR_NOOP("&Remove file"), LayoutRect::kBtnRemove);
    btnClear = NewButton("btnClear", QT_TR_NOOP("&Clear list"), LayoutRect::kBtnClear);

    Memo1 = new TMemo(m_Client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(m_Scale(LayoutRect::kMemo1));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control, as in every other control here.
    Memo1->setTabChangesFocus(true);
    // Files dropped on the description go to the list like anywhere else.
    Memo1->setAcceptDrops(false);

    btnStop = NewButton("btnStop", QT_TR_NOOP("&Stop"), LayoutRect::kBtnStop);
    btnStop->setEnabled(false);
    Panel1 = NewPanel("Panel1", LayoutRect::kPanel1);
    Panel2 = NewPanel("Panel2", LayoutRect::kPanel2);
    pbBatch = new QProgressBar(m_Client);
    pbBatch->setObjectName(QStringLiteral("pbBatch"));
    pbBatch->setGeometry(m_Scale(LayoutRect::kPbBatch));
    pbBatch->setTextVisible(true);
    pbBatch->setAlignment(Qt::AlignCenter);
    pbBatch->setRange(0, kBatchBarSteps);
    pbBatch->hide();
    setAcceptDrops(true);

    SetTabOrder();
    SetAccessibleTexts();
    m_Scroller->setGeometry(QRect(QPoint(0, 0), m_Scale(kLayoutClientSize)));
    FitToScreen();
}

void TfrmMain::SetTabOrder() {
    const std::array<QWidget*, 10> order{btnExit,   btnConvert, LBTables, LBFiles, btnAdd,
                                         btnRemove, btnClear,   Memo1,    btnStop, lblRes2};
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}
