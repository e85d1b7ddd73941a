// The window as the host of the batch run and of the conversion routine.
#include "window/BatchBarText.h"
#include "window/ListBoxes.h"
#include "window/MainWindow.h"

#include "engine/ConvertHost.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <stdexcept>

void TfrmMain::btnConvertClick() {
    m_StopHeard = false;
    m_Summary.reset();
    m_RunClock.start();
    pbBatch->setFormat(BatchBarText(0, 1, 0));
    pbBatch->setValue(0);
    pbBatch->show();
    ShowErrors(*m_ErrorBox, [this] {
        // Only the session log raises out of a run: its error names the log.
        try {
            m_BatchRun->Run();
        } catch (const std::exception& error) {
            throw std::runtime_error(LogErrorText(error));
        }
    });
    pbBatch->hide();
    if (m_ClosePending)
        close();
}

void TfrmMain::btnStopClick() {
    m_BatchRun->RequestStop();
    ShowStopHeard();
}

void TfrmMain::ShowStopHeard() {
    // The file under way may take long: say at once that the stop was heard.
    // The focus leaves Stop for the window itself, where a key does nothing:
    // on Exit, a second Space would close the program when the file ends.
    m_StopHeard = true;
    btnStop->setEnabled(false);
    setFocus(Qt::OtherFocusReason);
    const std::string& current = m_BatchRun->CurrentFile();
    if (!current.empty())
        SetCaption(lblRes1, "Finishing " + current + ", then stopping");
}

void TfrmMain::ShowProgress(std::int64_t count, std::int64_t total) {
    // Called every 32 bytes: the text is formed and shown only when the
    // pacer says the real work is due, and ProcessPendingEvents follows.
    if (m_Pacer.Due()) {
        m_EventsDue = true;
        SetCaption(lblRes2, ProgressText(count, total));
        SetBatchBar(m_BatchDone + count);
    }
}

void TfrmMain::ProcessPendingEvents() {
    if (!m_EventsDue)
        return;
    m_EventsDue = false;
    QCoreApplication::processEvents();
    m_Pacer.Done();
}

void TfrmMain::ShowProgressUpTo(std::int64_t& count, std::int64_t end, std::int64_t total) {
    // A whole stretch of 32-byte reports in constant time: of their texts
    // only the last could be seen, and events are handled when the pacer's
    // period has passed, also in a stretch without reports while the
    // conversion waits on a slow disk, so that Stop and Exit stay usable.
    const std::int64_t last = end / kProgressStep * kProgressStep;
    if (last > count) {
        m_PendingCount = last;
        m_PendingTotal = total;
        count = last;
    }
    if (m_Pacer.DueNow()) {
        if (m_PendingCount > 0) {
            SetCaption(lblRes2, ProgressText(m_PendingCount, m_PendingTotal));
            SetBatchBar(m_BatchDone + m_PendingCount);
        }
        m_PendingCount = 0;
        QCoreApplication::processEvents();
        m_Pacer.Done();
    }
    count = end;
}

void TfrmMain::ProcessEventsBetweenFiles() {
    // Files too small for a progress report would otherwise keep the window
    // deaf until the run ends; a file costs far more than this clock read.
    if (!m_Pacer.DueByClock())
        return;
    QCoreApplication::processEvents();
    m_Pacer.Done();
}

void TfrmMain::ShowBatchProgress(std::int64_t done, std::int64_t total) {
    m_BatchDone = done;
    m_BatchTotal = total;
    SetBatchBar(done);
}

void TfrmMain::SetBatchBar(std::int64_t done) {
    double share =
        m_BatchTotal > 0 ? static_cast<double>(done) / static_cast<double>(m_BatchTotal) : 0.0;
    // The text first: whoever follows the value reads the text that goes
    // with it.
    pbBatch->setFormat(BatchBarText(done, m_BatchTotal, m_RunClock.elapsed()));
    pbBatch->setValue(static_cast<int>(std::min(share, 1.0) * kBatchBarSteps));
}

void TfrmMain::ShowSummary(const TBatchSummary& summary) {
    m_Summary = summary;
    // Where the line is too short, the log's folder gives way first: the
    // counts and the log's own file name stay readable.
    TBatchSummary counts = summary;
    counts.LogFileName.clear();
    QString head = DisplayText(SummaryText(counts));
    QFontMetrics metrics = lblRes2->fontMetrics();
    QString logName = metrics.elidedText(DisplayText(summary.LogFileName), Qt::ElideMiddle,
                                         CaptionRoom(lblRes2) - metrics.horizontalAdvance(head));
    SetCaption(lblRes2, SummaryText(summary), head + logName);
    // The log's name is a link that opens the log; spaces stay as they are.
    lblRes2->setTextFormat(Qt::RichText);
    lblRes2->setText(QStringLiteral("<span style=\"white-space:pre\">") + head.toHtmlEscaped() +
                     QStringLiteral("<a href=\"log\">") + logName.toHtmlEscaped() +
                     QStringLiteral("</a></span>"));
    lblRes2->setToolTip(DisplayText(SummaryText(summary)));
    lblRes2->resize(lblRes2->sizeHint().width(), m_Scale(kLayoutLineHeight));
}

void TfrmMain::lblRes2LinkClick() {
    const std::string& logName = m_Log->LogFileName();
    if (!m_FileViewer->Show(logName))
        throw std::runtime_error("No program could be started to show the session log " + logName);
}

void TfrmMain::CatchUpEvents() {
    // Events that came in after the last handling during a conversion are
    // handled before the run goes on, as they would have been at the
    // conversion's last report: a Stop clicked late in a file still stops
    // the run after that file.
    if (!m_Pacer.Missed())
        return;
    QCoreApplication::processEvents();
    m_Pacer.Done();
}

int TfrmMain::FileCount() const {
    return LBFiles->count();
}

std::string TfrmMain::FileAt(int position) const {
    return ItemName(*LBFiles, position);
}

void TfrmMain::SelectFile(int position) {
    LBFiles->setCurrentRow(position);
}

void TfrmMain::SetStatus1(const std::string& text) {
    CatchUpEvents();
    SetCaption(lblRes1, text);
}

std::string TfrmMain::Status1() const {
    return Caption(lblRes1);
}

void TfrmMain::SetStatus2(const std::string& text) {
    CatchUpEvents();
    m_Summary.reset();
    // A report not shown yet belongs to the file before this text.
    m_PendingCount = 0;
    SetCaption(lblRes2, text);
}

void TfrmMain::ShowStatusLines() {
    lblRes1->show();
    lblRes2->show();
}

std::string TfrmMain::ChosenTable() const {
    return m_ChosenTable;
}

void TfrmMain::SetTablesEnabled(bool enabled) {
    LBTables->setEnabled(enabled);
}

void TfrmMain::SetFilesEnabled(bool enabled) {
    LBFiles->setEnabled(enabled);
}

void TfrmMain::SetConvertEnabled(bool enabled) {
    m_TableReady = enabled;
    UpdateConvertEnabled();
}

void TfrmMain::UpdateConvertEnabled() {
    // A run over an empty list would do nothing but leave the last run's
    // result standing as if it were new.
    btnConvert->setEnabled(m_TableReady && LBFiles->count() > 0);
}

void TfrmMain::SetStopEnabled(bool enabled) {
    btnStop->setEnabled(enabled);
}

void TfrmMain::SetListButtonsEnabled(bool enabled) {
    // In the no-tables state these stay disabled for good.
    for (QPushButton* button : {btnAdd, btnRemove, btnClear})
        button->setEnabled(enabled && !m_NoTables);
}

void TfrmMain::FocusExit() {
    // After a stop the user may still be pressing Space: the file list
    // takes it harmlessly, where Exit would close the program.
    if (m_StopHeard)
        LBFiles->setFocus(Qt::OtherFocusReason);
    else
        btnExit->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::FocusStop() {
    btnStop->setFocus();
}
