// The program's one window, frmMain: its components under their layout
// names, the start-up and close sequences, the handlers of the two lists and
// the host of the batch run.
#pragma once

#include "batch/BatchHost.h"
#include "batch/BatchRun.h"
#include "session/Clock.h"
#include "session/SessionLog.h"
#include "session/Settings.h"
#include "session/SettingsStart.h"
#include "window/DesktopNotifier.h"
#include "window/ErrorBox.h"
#include "window/FileMarks.h"
#include "window/FileViewer.h"
#include "window/FileWork.h"
#include "window/Layout.h"
#include "window/RunCopies.h"
#include "window/RunView.h"
#include "window/WindowState.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QMimeData;
class QPlainTextEdit;
class QProgressBar;
class QScrollArea;
class QPushButton;
class TListBox;
class TOpenDialog;
class TPreviewPane;
struct TFolderFilesOptions;
struct TTableRank;

/// The application title: the window's caption and every error box's.
inline constexpr char kApplicationTitle[] = "Korvantile Convertor 1.0";

/// What the window needs from outside when it is created.
struct TStartup {
    /// The executable's full file name; the settings file lies beside it
    /// in portable mode.
    std::string exeName;
    /// The user's folders, for the settings of installed mode.
    TUserEnvironment environment;
    /// The error box to use; null for the real one.
    IErrorBox* errorBox = nullptr;
    /// The file-open dialog to use; null for the real one. Not owned.
    TOpenDialog* openDialog = nullptr;
    /// The clock of a run: it paces the handling of events and the paints,
    /// and times the run for its time left; empty for the steady clock.
    TRunView::TClock pacerClock;
    /// The files named on the command line, to put on the list at start.
    std::vector<std::string> files;
    /// What shows the session log from the summary; null for the desktop's
    /// viewer. Not owned.
    IFileViewer* fileViewer = nullptr;
    /// What tells the desktop that a long run ended while the window was not
    /// the active one; null for the session bus's notification service. Not
    /// owned.
    IDesktopNotifier* notifier = nullptr;
    /// What a screen reader is told through; empty for Qt's accessibility
    /// (which a platform without one, as the tests' offscreen, drops).
    std::function<void(QAccessibleEvent& event)> accessibilityEvents;
    /// Called off the window's thread with a file's or folder's name before
    /// each file operation of the window's own, of a run's start, of the
    /// reservation of each output name and of each write of the log during
    /// a run: a seam for tests of a disk that hangs; empty for none.
    TFileWork::TGate fileGate;
};

class TfrmMain : public QWidget, public IBatchHost {
    Q_OBJECT

public:
    /// Creates the window from its layout and runs FormCreate; an error of
    /// start-up is shown in the error box before the window is shown.
    explicit TfrmMain(const TStartup& startup, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The components, in the order of the layout.
    QPushButton* btnExit;
    TOpenDialog* OpenDialog1;
    QPushButton* btnConvert;
    TListBox* LBTables;
    QListWidget* LBFiles;
    QPushButton* btnAdd;
    QPushButton* btnRemove;
    QPushButton* btnClear;
    QLabel* lblTable;
    QPlainTextEdit* Memo1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* lblRes1;
    QLabel* lblRes2;
    QPushButton* btnStop;
    QFrame* Panel1;
    QFrame* Panel2;
    /// Beyond the layout: the whole run's progress with its percentage and
    /// the time left, under the status lines, shown only during a run.
    QProgressBar* pbBatch;
    /// Beyond the layout: shows and hides the preview pane (F3).
    QPushButton* btnPreview;
    /// Beyond the layout: where converted copies go.
    QPushButton* btnOutputFolder;
    /// Beyond the layout: moves the last run's copies to the Trash (Ctrl+Z).
    QPushButton* btnUndoRun;
    /// The start of the chosen file before and after the chosen table.
    TPreviewPane* pnlPreview;

    // The handlers.
    /// Asks the window to close.
    void btnExitClick();
    /// Runs the batch; a close asked meanwhile is carried out when it ends.
    void btnConvertClick();
    /// The start-up steps, in order; the first error ends them.
    void FormCreate();
    /// Adds the files chosen in the file-open dialog to the list of files.
    void btnAddClick();
    /// Removes the selected file from the list of files.
    void btnRemoveClick();
    /// Empties the list of files.
    void btnClearClick();
    /// Adds the files under the folder chosen in the folder dialog ("Add
    /// folder...": the file list's context menu, Ctrl+Shift+A).
    void AddFolderClick();
    /// Writes the closing lines of the session log.
    void FormClose();
    /// Shows the chosen table's description and enables "Run batch".
    void LBTablesClick();
    /// Asks a batch run under way to stop after the file being converted;
    /// pressed again while that file converts, offers to abandon it.
    void btnStopClick();
    /// Puts the window into the no-tables state when no table was found.
    void FormActivate();
    /// Shows each table (".tbl" file) of the files `names` from the command
    /// line, and puts the others on the list by the rules of Add file:
    /// existing regular files only, each once, sorted; the others are named
    /// in one error box. Nothing joins the list when no table is listed.
    void AddCommandLineFiles(const std::vector<std::string>& names);
    /// "Show table" for the table file `path` named on the command line,
    /// offering to copy it into the tables folder when it lies elsewhere.
    void ShowOpenedTable(const std::string& path);
    /// Opens the session log named in the summary in the desktop's viewer.
    void lblRes2LinkClick();
    /// Opens the dialog that makes a table for a pair of charsets.
    void NewTableClick();
    /// Opens the grid of the table at `row` of the table list, with the
    /// checker's findings.
    void ShowTableClick(int row);
    /// Opens the help page (F1, the window's context menu).
    void HelpClick();
    /// Ranks every table by how its output of the selected file (the first
    /// when none is) reads, off the window's thread; puts the verdict under
    /// the description and the ranked tables in a menu whose choice chooses
    /// the table (Ctrl+G, the table list's context menu).
    void SuggestTableClick();

    /// Shows or hides the preview pane, and keeps the choice for the next start.
    void PreviewClick();
    /// Asks where converted copies go: beside each file or into one folder.
    void OutputFolderClick();
    /// Moves the copies that the last run wrote, and that are unchanged
    /// since, to the Trash; names those left in one message.
    void UndoRunClick();
    /// The folder converted copies go into; empty for beside each file.
    QString OutputFolderChoice() const { return m_State.outputFolder; }
    /// The state file of this start.
    const QString& StateFile() const { return m_StateFile; }
    /// The work on files that the window hands off its thread: measuring and
    /// trashing copies, saving its state. Tests wait for it.
    QThreadPool& BackgroundWork() { return m_BackgroundWork; }

    /// The folders settled at start-up.
    const TSettings& Settings() const { return m_Settings; }
    /// This run's session log.
    const TSessionLog& SessionLog() const { return *m_Log; }
    /// The batch run of "Run batch".
    const TBatchRun& BatchRun() const { return *m_BatchRun; }
    /// Waits until each abandoned conversion has ended and removed what it
    /// wrote; its thread may outlive the run that abandoned it.
    void AwaitAbandonedWork() { m_BatchRun->AwaitAbandonedWork(); }

    /// The number of entries of the list of files.
    int FileCount() const;
    /// The full name of the file at `position` of the list of files.
    std::string FileAt(int position) const;
    /// Add file, Remove file and Clear list together, as a run's start and
    /// end set them; in the no-tables state they stay disabled.
    void SetListButtonsEnabled(bool enabled);

    // IBatchHost: the run events become the widget steps of a run.
    void ShowProgress(std::int64_t count, std::int64_t total) override;
    void ProcessPendingEvents() override;
    void ShowProgressUpTo(std::int64_t& count, std::int64_t end, std::int64_t total) override;
    std::vector<std::string> Files() const override;
    std::string ChosenTable() const override;
    std::string OutputFolder(const TRunFile& file) const override;
    void ListenForStop() override;
    void WaitingToStart() override;
    void WaitingForLog() override;
    void RunStarted(const std::vector<TRunFile>& files, std::int64_t totalSize) override;
    void FileStarted(const TRunFile& file) override;
    void FileFinished(const TRunFile& file, const TFileResult& result) override;
    void FileAborted(const TRunFile& file, const std::string& outputName) override;
    void RunEnded(const TBatchSummary& summary) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateComponents();
    void PlaceComponents();
    void FitToScreen();
    void UpdateConvertEnabled();
    void TakeOffVanishedTable();
    void AddChosenFiles(const std::vector<std::string>& names);
    QPushButton* NewButton(const char* name, const char* caption, const QRect& rect);
    QLabel* NewLabel(const char* name, const char* caption, const QRect& rect);
    QFrame* NewPanel(const char* name, const QRect& rect);
    void SetTabOrder();
    void ConnectHandlers();
    void ConnectTableActions();
    void ConnectSuggestion();
    void ShowSuggestionMenu(const std::vector<TTableRank>& ranks);
    void MarkSuggestion(const std::vector<TTableRank>& ranks, const std::string& file);
    void ConnectHelp();
    void SetAccessibleTexts();
    /// Says in Run batch's tooltip why it is disabled.
    void ShowConvertHint();
    /// Takes the last run's status lines away.
    void ClearRunStatus();
    /// Tells a screen reader what the status line `line` now says.
    void AnnounceStatus(QLabel* line);
    void ShowWindowMenu(const QPoint& position);
    void ShowTableMenu(const QPoint& position);
    void AddMadeTable(const std::string& name);
    void SetCaption(QLabel* label, const std::string& text);
    /// `text` shown as `shown`, which a caller may have cut to fit already.
    void SetCaption(QLabel* label, const std::string& text, const QString& shown);
    int CaptionRoom(const QLabel* label) const;
    static std::string Caption(const QLabel* label);
    void StartSession();
    /// Starts the session log; a failure names the logs folder and the reason.
    void StartLog();
    /// The text of the session log's error `error`, naming the log.
    std::string LogErrorText(const std::exception& error) const;
    /// Lists the tables of the tables folder, read off the window's thread,
    /// and logs their names.
    void ListSessionTables();
    /// Puts the window in the state of a run under way: only Stop and Exit
    /// act.
    void ShowRunControls();
    void ShowStopHeard();
    /// Asks whether to abandon the file being converted, and does so when
    /// the user agrees.
    void AskToAbandon();
    /// Marks the file at `position` of the list with its result.
    void MarkFile(int position, TFileMark mark, const std::string& detail);
    /// Takes the last run's results off the list of files.
    void ClearFileMarks();
    void ShowSummary(const TBatchSummary& summary);
    void NotifyUnseenRun(const TBatchSummary& summary);
    bool AcceptsDrop(const QMimeData* mime) const;
    void SetUpFileListMenu();
    void ShowFileListMenu(const QPoint& position);
    /// Adds `files` and the files under `folders` that `options` take, says
    /// how many were added, then names the folders that could not be read.
    void AddFolderFiles(const std::vector<std::string>& folders, const TFolderFilesOptions& options,
                        std::vector<std::string> files);
    template <class Handler> auto Guarded(Handler handler);
    std::function<void()> Shown(void (TfrmMain::*handler)());
    void SetUpLookTools();
    void LoadState(bool installed);
    void SaveState();
    void PlacePreview();
    void FollowPreview();
    void RecordCopy(int position, const std::string& outputName);
    void CopiesMoved(const TTrashResult& result);

    TLayoutScale m_Scale;
    // The components stand on m_Client, which a scroll area holds: where the
    // screen is smaller than the layout, every control can still be reached.
    QScrollArea* m_Scroller = nullptr;
    QWidget* m_Client = nullptr;
    std::unique_ptr<IFileViewer> m_OwnFileViewer;
    IFileViewer* m_FileViewer;
    std::unique_ptr<IDesktopNotifier> m_OwnNotifier;
    IDesktopNotifier* m_Notifier;
    std::function<void(QAccessibleEvent& event)> m_AccessibilityEvents;
    std::string m_ExeName;
    TUserEnvironment m_Environment;
    TSystemClock m_Clock;
    TFileWork::TGate m_FileGate;
    // Every file operation of the window's own runs through this, so that
    // a hung disk never freezes the window.
    TFileWork m_FileWork;
    std::unique_ptr<IErrorBox> m_OwnErrorBox;
    IErrorBox* m_ErrorBox;
    TSettings m_Settings;
    // The settings file that start-up read; empty when start-up ended first.
    std::string m_SettingsFile;
    std::optional<TSessionLog> m_Log;
    std::optional<TBatchRun> m_BatchRun;
    // The status lines, current row and bar of a run, and when the window
    // handles events and paints during it.
    TRunView m_RunView;
    // The file being converted, for the answer to Stop; empty between files
    // of no run.
    std::string m_CurrentFile;
    // A file of the run is being converted: Stop, pressed again, may
    // abandon it.
    bool m_FileUnderWay = false;
    // The results of the last run on the list of files.
    TFileMarks m_Marks;
    bool m_FilesMarked = false;
    std::size_t m_RunFileCount = 0;
    // The summary the second status line shows, cut again on each resize.
    std::optional<TBatchSummary> m_Summary;
    std::string m_ChosenTable;
    // A table was chosen since the last run started; with files on the list
    // that enables Run batch.
    bool m_TableReady = false;
    // The chosen table was used by the last run: Run batch waits for a
    // table to be chosen again.
    bool m_RunUsedTable = false;
    // Counts the choices of a table: a choice whose table is still being
    // read when another is made is dropped.
    int m_TableChoices = 0;
    // The run's controls are shown: early, when a slow disk keeps the run's
    // start waiting.
    bool m_RunControlsShown = false;
    bool m_StopHeard = false;
    bool m_NoTables = false;
    bool m_LogFailed = false;
    bool m_Activated = false;
    bool m_ClosePending = false;
    bool m_Closed = false;
    QString m_StateFile;
    TWindowState m_State;
    // One thread, so that the state is saved in the order it changed.
    QThreadPool m_BackgroundWork;
    // The copies the last run wrote, for taking them back.
    std::vector<TRunCopy> m_RunCopies;
    std::shared_ptr<TCopyMeasures> m_CopyMeasures = std::make_shared<TCopyMeasures>();
};
