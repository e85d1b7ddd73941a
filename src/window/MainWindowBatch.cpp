// The window as the host of the batch run and of the conversion routine.
#include "window/Contrast.h"
#include "window/ListBoxes.h"
#include "window/MainWindow.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <stdexcept>

void TfrmMain::btnConvertClick() {
    m_StopHeard = false;
    m_RunControlsShown = false;
    m_Summary.reset();
    m_RunView.Begin();
    ShowErrors(*m_ErrorBox, [this] {
        // Only the session log raises out of a run: its error names the log.
        try {
            m_BatchRun->Run();
        } catch (const std::exception& error) {
            // The window behind the error shows where the run ended.
            m_RunView.ShowHeld();
            throw std::runtime_error(LogErrorText(error));
        }
    });
    m_RunView.End();
    if (m_ClosePending)
        close();
}

void TfrmMain::btnStopClick() {
    if (m_StopHeard) {
        AskToAbandon();
        return;
    }
    m_BatchRun->RequestStop();
    ShowStopHeard();
}

void TfrmMain::ShowStopHeard() {
    // The file under way may take long: say at once that the stop was heard.
    // Stop keeps the focus and stays usable: pressed again, it offers to
    // abandon that file. A second Space thus asks a question whose default
    // answer changes nothing, where on Exit it would close the program when
    // the file ends.
    m_StopHeard = true;
    btnStop->setToolTip(QStringLiteral("Press again to abandon the file being converted"));
    if (m_FileUnderWay)
        SetCaption(lblRes1, "Finishing " + m_CurrentFile + ", then stopping");
}

void TfrmMain::AskToAbandon() {
    if (!m_FileUnderWay) {
        // The run's start, or the log between files, waits on a slow disk:
        // no file is under way, so nothing is lost, and every file left is
        // aborted at once.
        if (m_BatchRun->Running())
            m_BatchRun->AbandonFile();
        return;
    }
    // The conversion waits while the question is open: the answer concerns
    // the file named in it. The window behind the question shows the run as
    // it stands.
    m_RunView.ReleasePaint();
    if (!m_ErrorBox->Ask("Abandon the conversion of " + m_CurrentFile +
                         "?\n\nWhat was converted of it is deleted, and the files after it "
                         "are not converted."))
        return;
    m_BatchRun->AbandonFile();
    SetCaption(lblRes1, "Abandoning " + m_CurrentFile);
}

void TfrmMain::ShowProgress(std::int64_t count, std::int64_t total) {
    m_RunView.ShowProgress(count, total);
}

void TfrmMain::ProcessPendingEvents() {
    m_RunView.ProcessPendingEvents();
}

void TfrmMain::ShowProgressUpTo(std::int64_t& count, std::int64_t end, std::int64_t total) {
    m_RunView.ShowProgressUpTo(count, end, total);
}

void TfrmMain::ShowSummary(const TBatchSummary& summary) {
    m_Summary = summary;
    // Where the line is too short, the log's folder gives way first: the
    // counts and the log's own file name stay readable.
    TBatchSummary counts = summary;
    counts.logFileName.clear();
    QString head = DisplayText(SummaryText(counts));
    QFontMetrics metrics = lblRes2->fontMetrics();
    const std::size_t nameStart = summary.logFileName.rfind('/') + 1;
    const QString ownName = DisplayText(summary.logFileName.substr(nameStart));
    QString logName =
        metrics.elidedText(DisplayText(summary.logFileName.substr(0, nameStart)), Qt::ElideMiddle,
                           CaptionRoom(lblRes2) - metrics.horizontalAdvance(head + ownName)) +
        ownName;
    SetCaption(lblRes2, SummaryText(summary), head + logName);
    // The log's name is a link that opens the log; spaces stay as they are.
    // The palette's link colour is kept where it reads on the window: a dark
    // palette often leaves it the default dark blue.
    const QColor link = ReadableOn(lblRes2->palette().color(QPalette::Link),
                                   lblRes2->palette().color(QPalette::Window));
    lblRes2->setTextFormat(Qt::RichText);
    lblRes2->setText(QStringLiteral("<span style=\"white-space:pre\">") + head.toHtmlEscaped() +
                     QStringLiteral("<a href=\"log\" style=\"color:%1\">").arg(link.name()) +
                     logName.toHtmlEscaped() + QStringLiteral("</a></span>"));
    lblRes2->setToolTip(DisplayText(SummaryText(summary)));
    // Tab reaches the link, and Enter opens the log.
    lblRes2->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    lblRes2->resize(lblRes2->sizeHint().width(), m_Scale(kLayoutLineHeight));
}

void TfrmMain::lblRes2LinkClick() {
    const std::string& logName = m_Log->LogFileName();
    if (!m_FileViewer->Show(logName))
        throw std::runtime_error("No program could be started to show the session log " + logName);
}

int TfrmMain::FileCount() const {
    return LBFiles->count();
}

std::string TfrmMain::FileAt(int position) const {
    return ItemName(*LBFiles, position);
}

std::vector<std::string> TfrmMain::Files() const {
    return ItemNames(*LBFiles);
}

std::string TfrmMain::ChosenTable() const {
    return m_ChosenTable;
}

void TfrmMain::UpdateConvertEnabled() {
    // A run over an empty list would do nothing but leave the last run's
    // result standing as if it were new.
    btnConvert->setEnabled(m_TableReady && LBFiles->count() > 0);
    ShowConvertHint();
}

void TfrmMain::SetListButtonsEnabled(bool enabled) {
    // In the no-tables state these stay disabled for good.
    for (QPushButton* button : {btnAdd, btnRemove, btnClear})
        button->setEnabled(enabled && !m_NoTables);
}

void TfrmMain::ListenForStop() {
    m_RunView.HandleEventsWhenDue();
}

void TfrmMain::WaitingToStart() {
    // A slow disk keeps the run's start waiting: the window shows the run
    // under way at once, so that Stop and Exit can end it, and handles its
    // events at the run's pace.
    ShowRunControls();
    m_RunView.HandleEventsWhenDue();
}

void TfrmMain::WaitingForLog() {
    // The log may wait before the run's start is shown, as the start does.
    WaitingToStart();
}

void TfrmMain::ShowRunControls() {
    if (m_RunControlsShown)
        return;
    m_RunControlsShown = true;
    ClearFileMarks();
    // A new run's copies replace the last run's as the ones Undo takes back.
    m_RunCopies.clear();
    m_CopyMeasures = std::make_shared<TCopyMeasures>();
    btnUndoRun->setEnabled(false);
    btnOutputFolder->setEnabled(false);
    LBTables->setEnabled(false);
    LBFiles->setEnabled(false);
    // Run batch waits for the next choice of a table.
    m_TableReady = false;
    m_RunUsedTable = true;
    UpdateConvertEnabled();
    btnStop->setEnabled(true);
    // The run took the list at its start; it must not change under it.
    SetListButtonsEnabled(false);
    btnStop->setFocus();
}

void TfrmMain::RunStarted(const std::vector<TRunFile>& files, std::int64_t totalSize) {
    ShowRunControls();
    m_RunFileCount = files.size();
    m_RunView.RunStarted(totalSize);
}

void TfrmMain::FileStarted(const TRunFile& file) {
    m_CurrentFile = file.input;
    m_FileUnderWay = true;
    m_Summary.reset();
    m_RunView.FileStarted(file);
}

void TfrmMain::FileFinished(const TRunFile& file, const TFileResult& result) {
    // A Stop heard from here on finds no file to abandon: this one is done.
    m_FileUnderWay = false;
    m_Summary.reset();
    // The status line keeps the result's own text; the list's tooltip says
    // whether any byte changed.
    m_RunView.FileFinished(file, result.code == crDone && !result.abandoned ? result.text
                                                                            : result.reason);
    if (result.abandoned)
        MarkFile(file.position, TFileMark::Abandoned, result.reason);
    else if (result.code == crDone) {
        // "Done", or "Done (no byte changed)" for a copy the same as its input.
        MarkFile(file.position, TFileMark::Done,
                 result.reason + ": written to " + result.outputName);
        RecordCopy(file.position, result.outputName);
    } else
        MarkFile(file.position, TFileMark::Failed, result.reason);
}

void TfrmMain::FileAborted(const TRunFile& file, const std::string&) {
    MarkFile(file.position, TFileMark::Aborted,
             "Aborted by user: not converted, as the run was stopped before it");
    m_RunView.FileAborted(file);
}

void TfrmMain::MarkFile(int position, TFileMark mark, const std::string& detail) {
    QListWidgetItem* item = LBFiles->item(position);
    if (item == nullptr)
        return;
    m_Marks.Mark(*item, mark, DisplayText(detail));
    m_FilesMarked = true;
}

void TfrmMain::ClearFileMarks() {
    // Called on every change of the list: only the first after a run has
    // marks to take off.
    if (!m_FilesMarked)
        return;
    m_FilesMarked = false;
    TFileMarks::Clear(*LBFiles);
    ClearRunStatus();
    // The copies stay the run's, but their rows may now hold other files.
    for (TRunCopy& copy : m_RunCopies)
        copy.position = -1;
}

void TfrmMain::RunEnded(const TBatchSummary& summary) {
    m_RunView.RunEnded();
    m_CurrentFile.clear();
    m_FileUnderWay = false;
    LBTables->setEnabled(true);
    LBFiles->setEnabled(true);
    SetListButtonsEnabled(true);
    btnStop->setEnabled(false);
    btnStop->setToolTip(QString());
    btnOutputFolder->setEnabled(true);
    // After a stop the user may still be pressing Space: the file list
    // takes it harmlessly, where Exit would close the program.
    if (m_StopHeard)
        LBFiles->setFocus(Qt::OtherFocusReason);
    else
        btnExit->setFocus(Qt::OtherFocusReason);
    if (m_RunFileCount > 1) {
        ShowSummary(summary);
        AnnounceStatus(lblRes2);
    }
    NotifyUnseenRun(summary);
}
