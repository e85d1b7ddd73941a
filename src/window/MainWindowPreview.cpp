// Looking before writing and writing elsewhere: the preview pane beside the
// layout, the choice of an output folder, and the state both keep between
// starts.
#include "window/ListBoxes.h"
#include "window/MainWindow.h"
#include "window/OutputFolderDialog.h"
#include "window/PreviewPane.h"

#include <QLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>

namespace {

// The pane's width on a screen where a line of text is 16 pixels high; a
// window wider than the layout and the pane gives half of the rest to it.
constexpr int kPreviewWidth = 440;

} // namespace

// Wraps a handler of this file so that an error escaping it is shown in the
// error box, as every handler's is.
std::function<void()> TfrmMain::Shown(void (TfrmMain::*handler)()) {
    return [this, handler] { ShowErrors(*m_ErrorBox, [this, handler] { (this->*handler)(); }); };
}

void TfrmMain::SetUpLookTools() {
    btnPreview = NewButton("btnPreview", QT_TR_NOOP("Pre&view (F3)"), QRect(16, 136, 113, 33));
    btnPreview->setCheckable(true);
    btnPreview->setToolTip(
        tr("Show the start of the chosen file before and after the chosen table"));
    btnOutputFolder =
        NewButton("btnOutputFolder", QT_TR_NOOP("&Output folder..."), QRect(16, 176, 113, 33));
    btnUndoRun = NewButton("btnUndoRun", QT_TR_NOOP("&Undo run"), QRect(16, 216, 113, 33));
    btnUndoRun->setToolTip(tr("Move this run's copies to the Trash (Ctrl+Z)"));
    btnUndoRun->setEnabled(false);
    pnlPreview = new TPreviewPane(this);
    pnlPreview->hide();
    setTabOrder(btnClear, btnPreview);
    setTabOrder(btnPreview, btnOutputFolder);
    setTabOrder(btnOutputFolder, btnUndoRun);
    setTabOrder(btnUndoRun, Memo1);

    connect(btnPreview, &QPushButton::clicked, this, Shown(&TfrmMain::PreviewClick));
    connect(btnOutputFolder, &QPushButton::clicked, this, Shown(&TfrmMain::OutputFolderClick));
    connect(btnUndoRun, &QPushButton::clicked, this, Shown(&TfrmMain::UndoRunClick));
    auto* previewKey = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(previewKey, &QShortcut::activated, this, Shown(&TfrmMain::PreviewClick));
    auto* undoKey = new QShortcut(QKeySequence::Undo, this);
    connect(undoKey, &QShortcut::activated, this, [this, undo = Shown(&TfrmMain::UndoRunClick)] {
        if (btnUndoRun->isEnabled())
            undo();
    });
    // The preview follows the file list's current file and the table.
    connect(LBFiles, &QListWidget::currentRowChanged, this, [this] { FollowPreview(); });
    connect(LBFiles->model(), &QAbstractItemModel::rowsRemoved, this, [this] { FollowPreview(); });
    connect(LBTables, &QListWidget::currentRowChanged, this, [this] { FollowPreview(); });
    pnlPreview->onCharsetsChanged = [this] {
        m_State.fromCharset = pnlPreview->FromCharset();
        m_State.toCharset = pnlPreview->ToCharset();
        SaveState();
    };
    m_BackgroundWork.setMaxThreadCount(1);
}

void TfrmMain::LoadState(bool installed) {
    m_StateFile = WindowStateFile(m_ExeName, installed);
    m_State = LoadWindowState(m_StateFile);
    pnlPreview->SetCharsets(m_State.fromCharset, m_State.toCharset);
    if (m_State.previewShown) {
        m_State.previewShown = false;
        PreviewClick();
    }
}

void TfrmMain::SaveState() {
    // Written off the window's thread: a slow home folder never holds it.
    m_BackgroundWork.start([file = m_StateFile, state = m_State] { SaveWindowState(file, state); });
}

void TfrmMain::PreviewClick() {
    const bool show = !pnlPreview->isVisible();
    const int paneWidth = m_Scale(kPreviewWidth);
    pnlPreview->setVisible(show);
    btnPreview->setChecked(show);
    m_State.previewShown = show;
    SaveState();
    // The window grows by the pane where the screen has room, and gives the
    // room back when the pane goes.
    if (!isMaximized() && !isFullScreen()) {
        // The frame stands beside the client area on the screen too.
        const int frame = frameGeometry().width() - width();
        const int room =
            screen() ? screen()->availableGeometry().width() - frame : width() + paneWidth;
        const int wanted = show ? width() + paneWidth : width() - paneWidth;
        resize(std::clamp(wanted, minimumWidth(), std::max(room, minimumWidth())), height());
        // A window grown past the screen's right edge moves back onto it.
        if (screen()) {
            const QRect available = screen()->availableGeometry();
            const int over = x() + width() + frame - (available.x() + available.width());
            if (over > 0)
                move(std::max(x() - over, available.x()), y());
        }
    }
    PlacePreview();
    if (show) {
        FollowPreview();
        pnlPreview->Refresh();
    }
}

void TfrmMain::PlacePreview() {
    if (!pnlPreview->isVisible()) {
        m_Scroller->setGeometry(rect());
        return;
    }
    const int layoutWidth = m_Scale(kLayoutClientSize).width();
    const int paneWidth = m_Scale(kPreviewWidth);
    const int extra = width() - layoutWidth - paneWidth;
    int pane = extra > 0 ? paneWidth + extra / 2 : std::min(paneWidth, width() / 2);
    pnlPreview->setGeometry(width() - pane, 0, pane, height());
    // A window too narrow for both (a small screen, a large scale) gives
    // the pane the width at which its hex rows show whole, up to two thirds
    // of its own; the layout beside it scrolls.
    pnlPreview->layout()->activate();
    const int whole = std::min(pnlPreview->NarrowestWidth(), width() * 2 / 3);
    if (pane < whole) {
        pane = whole;
        pnlPreview->setGeometry(width() - pane, 0, pane, height());
    }
    m_Scroller->setGeometry(0, 0, width() - pane, height());
}

void TfrmMain::FollowPreview() {
    if (!pnlPreview->isVisible())
        return;
    const int row = LBFiles->currentRow();
    const std::string file = row >= 0 && row < LBFiles->count() ? FileAt(row) : "";
    const int tableRow = LBTables->currentRow();
    const std::string table = tableRow >= 0 ? ItemName(*LBTables, tableRow) : "";
    pnlPreview->Follow(file, table.empty() ? "" : m_Settings.TablesDir + table);
}

void TfrmMain::OutputFolderClick() {
    TOutputFolderDialog dialog(m_State.outputFolder, QString::fromStdString(m_Settings.WorkingDir),
                               this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_State.outputFolder = dialog.Folder();
    btnOutputFolder->setToolTip(m_State.outputFolder.isEmpty()
                                    ? tr("Converted copies go beside each file")
                                    : tr("Converted copies go into %1").arg(m_State.outputFolder));
    SaveState();
}

std::string TfrmMain::OutputFolder(const TRunFile&) const {
    if (m_State.outputFolder.isEmpty())
        return {};
    return m_State.outputFolder.toStdString() + "/";
}
