// The window's life: creation with the start-up steps, the first activation,
// and the close with the session log's closing lines.
#include "window/LegacyText.h"
#include "window/ListBoxes.h"
#include "window/MainWindow.h"
#include "window/OpenDialog.h"

#include "batch/ErrorReason.h"
#include "batch/SessionStart.h"
#include "runtime/FileSystem.h"
#include "session/LoggedName.h"
#include "session/TableFiles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>

#include <stdexcept>

namespace {

// A table's tooltip: its name and its description line. The tables are
// listed whatever they hold, so a table that cannot be read has its name only.
QString TableToolTip(const std::string& tablesDir, const std::string& name) {
    QString tip = DisplayText(name);
    try {
        tip += QLatin1Char('\n') + LegacyText(TableDescription(tablesDir + name));
    } catch (const std::exception&) {
    }
    return tip;
}

} // namespace

// Wraps a handler so that an error escaping it is shown in the error box and
// the event loop goes on: Qt does not carry exceptions through its loop.
template <class Handler> auto TfrmMain::Guarded(Handler handler) {
    return [this, handler] { ShowErrors(*m_ErrorBox, [this, handler] { (this->*handler)(); }); };
}

TfrmMain::TfrmMain(const TStartup& startup, QWidget* parent)
    : QWidget(parent), m_Scale(QFontMetrics(font()).height()), m_FileViewer(startup.fileViewer),
      m_Notifier(startup.notifier), m_AccessibilityEvents(startup.accessibilityEvents),
      m_ExeName(startup.exeName), m_Environment(startup.environment), m_FileGate(startup.fileGate),
      m_FileWork(startup.fileGate), m_ErrorBox(startup.errorBox),
      m_RunView(*this, startup.pacerClock,
                [this](QLabel* label, const std::string& text) { SetCaption(label, text); }) {
    if (m_ErrorBox == nullptr) {
        m_OwnErrorBox = std::make_unique<TMessageErrorBox>(this);
        m_ErrorBox = m_OwnErrorBox.get();
    }
    if (m_FileViewer == nullptr) {
        m_OwnFileViewer = std::make_unique<TDesktopFileViewer>();
        m_FileViewer = m_OwnFileViewer.get();
    }
    if (m_Notifier == nullptr) {
        m_OwnNotifier = std::make_unique<TDBusNotifier>();
        m_Notifier = m_OwnNotifier.get();
    }
    CreateComponents();
    m_RunView.Attach({lblRes1, lblRes2, LBFiles, pbBatch});
    OpenDialog1 = startup.openDialog != nullptr ? startup.openDialog : new TFileOpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    ConnectHandlers();
    SetUpLookTools();

    ShowErrors(*m_ErrorBox, [this] { FormCreate(); });
    ShowErrors(*m_ErrorBox, [this, &startup] { AddCommandLineFiles(startup.files); });
    // When start-up ended before the session log was set up, the log and the
    // batch run still exist with the folders as far as they were settled, so
    // that the close can report why it cannot write the closing lines.
    if (!m_Log)
        StartSession();
}

TfrmMain::~TfrmMain() {
    // The components go after this body has run; the list's last signals
    // must not reach a window that is half gone.
    LBFiles->model()->disconnect(this);
}

void TfrmMain::ConnectHandlers() {
    connect(btnExit, &QPushButton::clicked, this, Guarded(&TfrmMain::btnExitClick));
    // btnConvertClick shows its own errors: a close asked during the run is
    // carried out after the error box.
    connect(btnConvert, &QPushButton::clicked, this, &TfrmMain::btnConvertClick);
    connect(btnAdd, &QPushButton::clicked, this, Guarded(&TfrmMain::btnAddClick));
    connect(btnRemove, &QPushButton::clicked, this, Guarded(&TfrmMain::btnRemoveClick));
    connect(btnClear, &QPushButton::clicked, this, Guarded(&TfrmMain::btnClearClick));
    connect(btnStop, &QPushButton::clicked, this, Guarded(&TfrmMain::btnStopClick));
    LBTables->onClick = Guarded(&TfrmMain::LBTablesClick);
    connect(lblRes2, &QLabel::linkActivated, this, Guarded(&TfrmMain::lblRes2LinkClick));
    // Delete in the file list does what Remove file does, when it may.
    auto* removeKey =
        new QShortcut(QKeySequence::Delete, LBFiles, nullptr, nullptr, Qt::WidgetShortcut);
    connect(removeKey, &QShortcut::activated, this,
            [this, remove = Guarded(&TfrmMain::btnRemoveClick)] {
                if (btnRemove->isEnabled())
                    remove();
            });
    // Where the window is smaller than the layout, the control that takes
    // the focus (by Tab, a click or the program) is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && m_Client->isAncestorOf(now))
            m_Scroller->ensureWidgetVisible(now, 0, 0);
    });
    // However the list of files changes (buttons, keys, drops), Run batch
    // follows whether there is anything to run.
    QAbstractItemModel* files = LBFiles->model();
    connect(files, &QAbstractItemModel::rowsInserted, this, &TfrmMain::UpdateConvertEnabled);
    connect(files, &QAbstractItemModel::rowsRemoved, this, &TfrmMain::UpdateConvertEnabled);
    connect(files, &QAbstractItemModel::modelReset, this, &TfrmMain::UpdateConvertEnabled);
    // The results of the last run stay on the list until it changes.
    connect(files, &QAbstractItemModel::rowsInserted, this, &TfrmMain::ClearFileMarks);
    connect(files, &QAbstractItemModel::rowsRemoved, this, &TfrmMain::ClearFileMarks);
    connect(files, &QAbstractItemModel::modelReset, this, &TfrmMain::ClearFileMarks);
    ConnectTableActions();
    ConnectSuggestion();
    ConnectHelp();
    SetUpFileListMenu();
}

void TfrmMain::FormCreate() {
    setWindowTitle(QGuiApplication::applicationDisplayName());
    SetCaption(lblTable, "");
    SetCaption(lblRes1, "");
    SetCaption(lblRes2, "");
    // The memo reads like text on the window: no border, the window's colour.
    Memo1->clear();
    Memo1->hide();
    Memo1->setFrameShape(QFrame::NoFrame);
    QPalette colours = Memo1->palette();
    colours.setColor(QPalette::Base, palette().color(QPalette::Window));
    Memo1->setPalette(colours);

    const TSettingsPlace place = StartSessionSettings(
        m_ExeName, ExtractFileName(SettingsFileName(m_ExeName)), m_Environment, m_Settings);
    m_SettingsFile = place.fileName;
    LoadState(place.installed);
    StartSession();
    StartLog();
    ListSessionTables();
}

void TfrmMain::StartLog() {
    try {
        m_Log->StartSessionLog();
    } catch (const std::exception& error) {
        // Said once, with the folder and the system's reason; the window then
        // claims no missing tables and the close writes nothing.
        m_LogFailed = true;
        throw std::runtime_error("The session log cannot be created in " +
                                 LoggedName(m_Settings.LogsDir) + ": " + ErrorReason(error));
    }
}

std::string TfrmMain::LogErrorText(const std::exception& error) const {
    return "The session log " + LoggedName(m_Log->LogFileName()) +
           " cannot be written: " + ErrorReason(error);
}

void TfrmMain::StartSession() {
    m_Log.emplace(m_Settings.LogsDir, m_Clock);
    m_BatchRun.emplace(*this, *m_Log, m_Settings.TablesDir);
    m_BatchRun->beforeFileMeasured = m_FileGate;
    m_BatchRun->beforeOutputCreated = m_FileGate;
    m_BatchRun->beforeLogWritten = m_FileGate;
}

void TfrmMain::ListSessionTables() {
    struct TListedTable {
        std::string name;
        QString toolTip;
    };
    const std::string tablesDir = m_Settings.TablesDir;
    std::optional<std::vector<TListedTable>> tables =
        m_FileWork.Run<std::vector<TListedTable>>(tablesDir, [tablesDir] {
            std::vector<TListedTable> listed;
            for (std::string& name : TableNames(tablesDir)) {
                QString toolTip = TableToolTip(tablesDir, name);
                listed.push_back({std::move(name), std::move(toolTip)});
            }
            return listed;
        });
    if (!tables)
        return;
    // The tables are shown before they are logged, so that a log that cannot
    // be written still leaves them to choose from.
    std::vector<std::string> names;
    LBTables->clear();
    for (const TListedTable& table : *tables) {
        AddItem(*LBTables, table.name, table.toolTip);
        names.push_back(table.name);
    }
    m_Log->LogTableList(names);
}

bool TfrmMain::event(QEvent* event) {
    if (m_RunView.HoldsPaint(*event))
        return true;
    // Only the first activation counts: later ones come back from the
    // program's own dialogs or from other programs.
    if (event->type() == QEvent::WindowActivate && !m_Activated) {
        m_Activated = true;
        // Now that the frame is known, a window that runs off the screen's
        // free area is fitted to it again.
        if (!screen()->availableGeometry().contains(frameGeometry()))
            FitToScreen();
        // The control with the focus shows it from the start, not only once
        // the user has pressed Tab.
        setAttribute(Qt::WA_KeyboardFocusChange);
        ShowErrors(*m_ErrorBox, [this] { FormActivate(); });
    }
    // The summary's link takes its colour from the palette.
    if (event->type() == QEvent::PaletteChange && m_Summary)
        ShowSummary(*m_Summary);
    return QWidget::event(event);
}

void TfrmMain::FormActivate() {
    if (LBTables->count() > 0)
        return;
    m_NoTables = true;
    for (QPushButton* button : {btnAdd, btnRemove, btnClear, btnConvert, btnStop})
        button->setEnabled(false);
    // Without a session log no run can be logged; the error box said why,
    // and the tables were never looked for.
    if (m_LogFailed) {
        btnExit->setFocus();
        return;
    }
    SetCaption(lblRes1, tr("Converter could not find any tables to use!").toStdString());
    SetCaption(lblRes2, tr("Install tables before running the software.").toStdString());
    lblRes1->show();
    lblRes2->show();
    btnExit->setFocus();
}

void TfrmMain::btnExitClick() {
    close();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (m_Closed) {
        event->accept();
        return;
    }
    // A handler waiting for a file operation gives up: the window closes
    // also while a disk hangs.
    m_FileWork.DropAll();
    if (m_BatchRun->Running()) {
        // The run holds the session log open for the file being converted:
        // the close acts as Stop and is carried out once the run has ended,
        // so that the closing lines come last and no entry is cut.
        event->ignore();
        const bool stopHeardBefore = m_StopHeard;
        m_ClosePending = true;
        m_BatchRun->RequestStop();
        ShowStopHeard();
        // A start that waits on a slow disk has converted nothing yet: it is
        // abandoned, and the window closes once every file is aborted.
        if (m_BatchRun->CurrentFile().empty())
            m_BatchRun->AbandonFile();
        // Asked to close after a stop, the user is waiting for a file that
        // may be held by a disk that never answers: as Stop pressed again,
        // the close offers to abandon that file, and the window then closes
        // as soon as the run has ended.
        else if (stopHeardBefore)
            AskToAbandon();
        return;
    }
    // The window closes even when the closing lines cannot be written; the
    // error box says why. It goes first: on a disk that hangs the closing
    // lines wait, and the program ends once they are written.
    m_Closed = true;
    hide();
    ShowErrors(*m_ErrorBox, [this] { FormClose(); });
    event->accept();
}

void TfrmMain::FormClose() {
    // A log that was never created has no lines to close; its failure was
    // shown at start. Nor has one whose write a run gave up, which still
    // holds it; that failure was shown at the run.
    if (!m_Log->Created() || m_BatchRun->LogWritePending())
        return;
    try {
        m_Log->EndSessionLog();
    } catch (const std::exception& error) {
        throw std::runtime_error(LogErrorText(error));
    }
}
