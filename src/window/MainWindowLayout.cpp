// The window's layout: every component under its name, at its place scaled
// to the window's font, with its caption, visibility, enabled state and
// place in the tab order.
#include "window/ListBoxes.h"
#include "window/MainWindow.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <array>

#include "window/resources/convertor.xpm"

QPushButton* TfrmMain::NewButton(const char* name, const char* caption, const QRect& rect) {
    auto* button = new QPushButton(QString::fromLatin1(caption), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(m_Scale(rect));
    button->setAutoDefault(false);
    return button;
}

QLabel* TfrmMain::NewLabel(const char* name, const char* caption, const QRect& rect) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    // File names are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(m_Scale(rect));
    SetCaption(label, caption);
    return label;
}

QFrame* TfrmMain::NewPanel(const char* name, const QRect& rect) {
    auto* panel = new QFrame(this);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::NoFrame);
    panel->setGeometry(m_Scale(rect));
    return panel;
}

void TfrmMain::SetCaption(QLabel* label, const std::string& text) {
    label->setText(DisplayText(text));
    // Labels size themselves to their text, keeping their top left corner.
    label->resize(label->sizeHint().width(), m_Scale(kLayoutLineHeight));
}

void TfrmMain::CreateComponents() {
    setObjectName(QStringLiteral("frmMain"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    setAutoFillBackground(true);
    setWindowIcon(QPixmap(convertor_xpm));

    // Created in the layout's order, which is also the order of the focus
    // chain before SetTabOrder refines it.
    lblTable = NewLabel("lblTable", "", LayoutRect::lblTable);
    lblTable->hide();
    Label1 = NewLabel("Label1", "Available Conversion Tables :", LayoutRect::Label1);
    Label2 = NewLabel("Label2", "Files to convert :", LayoutRect::Label2);
    lblRes1 = NewLabel("lblRes1", "", LayoutRect::lblRes1);
    lblRes1->hide();
    lblRes2 = NewLabel("lblRes2", "", LayoutRect::lblRes2);
    lblRes2->hide();
    btnExit = NewButton("btnExit", "&Exit", LayoutRect::btnExit);
    btnConvert = NewButton("btnConvert", "Run &batch", LayoutRect::btnConvert);
    btnConvert->setEnabled(false);

    LBTables = new TListBox(this, m_Scale(kLayoutLineHeight));
    LBTables->setObjectName(QStringLiteral("LBTables"));
    LBTables->setGeometry(m_Scale(LayoutRect::LBTables));
    auto* files = new TListBox(this, m_Scale(kLayoutLineHeight));
    files->setObjectName(QStringLiteral("LBFiles"));
    files->setGeometry(m_Scale(LayoutRect::LBFiles));
    LBFiles = files;

    btnAdd = NewButton("btnAdd", "&Add file", LayoutRect::btnAdd);
    btnRemove = NewButton("btnRemove", "&Remove file", LayoutRect::btnRemove);
    btnClear = NewButton("btnClear", "&Clear list", LayoutRect::btnClear);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(m_Scale(LayoutRect::Memo1));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control, as in every other control here.
    Memo1->setTabChangesFocus(true);

    btnStop = NewButton("btnStop", "&Stop", LayoutRect::btnStop);
    btnStop->setEnabled(false);
    Panel1 = NewPanel("Panel1", LayoutRect::Panel1);
    Panel2 = NewPanel("Panel2", LayoutRect::Panel2);

    SetTabOrder();
    resize(m_Scale(kLayoutClientSize));
    QRect screenArea = screen()->availableGeometry();
    move(screenArea.center() - QPoint(width() / 2, height() / 2));
}

void TfrmMain::SetTabOrder() {
    const std::array<QWidget*, 9> order{btnExit,   btnConvert, LBTables, LBFiles, btnAdd,
                                        btnRemove, btnClear,   Memo1,    btnStop};
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}
