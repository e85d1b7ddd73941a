#include "window/RunView.h"

#include "window/BatchBarText.h"

#include "engine/ConvertHost.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

#include <algorithm>
#include <utility>

TRunView::TRunView(QWidget& window, TClock clock, TSetCaption setCaption)
    : m_Window(window), m_Clock(clock ? std::move(clock) : TEventPacer::SteadyNow),
      m_SetCaption(std::move(setCaption)), m_Pacer(m_Clock), m_PaintHold(window, m_Clock) {}

void TRunView::Attach(const TParts& parts) {
    m_Parts = parts;
}

QString TRunView::ShowCaption(QLabel& label, const QString& shown, int room, int height) {
    if (m_Held.status1 && &label == m_Parts.status1)
        m_Held.status1.reset();
    if (m_Held.status2 && &label == m_Parts.status2)
        m_Held.status2.reset();
    return m_CaptionFits.Show(label, shown, room, height);
}

void TRunView::Begin() {
    m_Running = true;
    m_RunStart = m_Clock();
    m_Title = m_Window.windowTitle();
    m_Parts.bar->setFormat(BatchBarText(0, 1, 0));
    m_Parts.bar->setValue(0);
    m_Parts.bar->show();
}

void TRunView::End() {
    m_Running = false;
    m_Parts.bar->hide();
    if (m_TitlePercent >= 0)
        m_Window.setWindowTitle(m_Title);
    m_TitlePercent = -1;
    m_PaintHold.Release();
}

void TRunView::RunStarted(std::int64_t totalSize) {
    m_Done = 0;
    m_Total = totalSize;
    SetBar(0);
}

void TRunView::FileStarted(const TRunFile& file) {
    SetBar(m_Done);
    m_Held.currentRow = file.position;
    CatchUpEvents();
    m_Held.status1 = "Converting " + file.input;
    // A report not shown yet belongs to the file before this one.
    m_PendingReport = {};
    m_Held.status2 = "0 bytes processed";
    m_Parts.status1->show();
    m_Parts.status2->show();
    ShowHeldOutsideRun();
}

void TRunView::FileFinished(const TRunFile& file, const std::string& status) {
    CatchUpEvents();
    m_PendingReport = {};
    m_Held.status2 = "";
    m_Held.status1 = status;
    m_Done += file.size;
    ShowHeldOutsideRun();
}

void TRunView::FileAborted(const TRunFile& file) {
    // An aborted file changes nothing on the window but its mark in the list
    // and the whole run's bar.
    m_Done += file.size;
    SetBar(m_Done);
}

void TRunView::RunEnded() {
    ShowHeld();
    SetBar(m_Total);
}

void TRunView::ShowProgress(std::int64_t count, std::int64_t total) {
    // Called every 32 bytes: the text is formed and shown only when the
    // pacer says the real work is due, and ProcessPendingEvents follows.
    if (m_Pacer.Due()) {
        m_EventsDue = true;
        m_SetCaption(m_Parts.status2, ProgressText(count, total));
        SetBar(m_Done + count);
    }
}

void TRunView::ProcessPendingEvents() {
    if (!m_EventsDue)
        return;
    m_EventsDue = false;
    HandleRunEvents();
    m_Pacer.Done();
}

void TRunView::ShowProgressUpTo(std::int64_t& count, std::int64_t end, std::int64_t total) {
    // A whole stretch of 32-byte reports in constant time: of their texts
    // only the last could be seen, and events are handled when the pacer's
    // period has passed, also in a stretch without reports while the
    // conversion waits on a slow disk, so that Stop and Exit stay usable.
    count = m_PendingReport.Take(count, end, total);
    if (m_Pacer.DueNow()) {
        if (m_PendingReport.count > 0) {
            m_SetCaption(m_Parts.status2,
                         ProgressText(m_PendingReport.count, m_PendingReport.total));
            SetBar(m_Done + m_PendingReport.count);
        }
        m_PendingReport = {};
        HandleRunEvents();
        m_Pacer.Done();
    }
    count = end;
}

void TRunView::HandleEventsWhenDue() {
    // Files too small for a progress report would otherwise keep the window
    // deaf until the run ends; a file costs far more than this clock read.
    if (!m_Pacer.DueByClock())
        return;
    HandleRunEvents();
    m_Pacer.Done();
}

void TRunView::HandleRunEvents() {
    ShowHeld();
    m_PaintHold.HandleEvents();
}

void TRunView::CatchUpEvents() {
    // Events that came in after the last handling during a conversion are
    // handled before the run goes on, as they would have been at the
    // conversion's last report: a Stop clicked late in a file still stops
    // the run after that file. What they change is painted at the next paced
    // moment. Nearly every file passes over reports, and nearly always no
    // event came: what the run holds is shown only before one that did.
    if (!m_Pacer.Missed())
        return;
    m_HeldViewWatch.Watch([this] { m_PaintHold.HandleEventsWithoutPaint(); });
    m_Pacer.EventsHandled();
}

void TRunView::ShowHeldOutsideRun() {
    // Told of a file outside a run, the window would not show it later.
    if (!m_Running)
        ShowHeld();
}

void TRunView::ShowHeld() {
    THeldView held = std::exchange(m_Held, {});
    if (held.currentRow)
        m_Parts.files->setCurrentRow(*held.currentRow);
    if (held.status1)
        m_SetCaption(m_Parts.status1, *held.status1);
    if (held.status2)
        m_SetCaption(m_Parts.status2, *held.status2);
}

void TRunView::SetBar(std::int64_t done) {
    const double share =
        m_Total > 0 ? static_cast<double>(done) / static_cast<double>(m_Total) : 0.0;
    // The text first: whoever follows the value reads the text that goes
    // with it.
    m_Parts.bar->setFormat(BatchBarText(done, m_Total, (m_Clock() - m_RunStart) / 1'000'000));
    m_Parts.bar->setValue(static_cast<int>(std::min(share, 1.0) * kBatchBarSteps));
    ShowInTitle(static_cast<int>(std::min(share, 1.0) * 100));
}

void TRunView::ShowInTitle(int percent) {
    // Set only when the share changes: a run of many small files sets the
    // bar far more often, and each new title goes to the window manager.
    if (percent == m_TitlePercent)
        return;
    m_TitlePercent = percent;
    m_Window.setWindowTitle(QStringLiteral("%1% - %2").arg(percent).arg(m_Title));
}
