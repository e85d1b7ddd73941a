// How the window shows a batch run: the status lines, the current row of the
// list of files and the whole run's bar, and when the window handles events
// and paints while it converts. A run of many small files tells the window
// far more than anyone can see, so the view keeps back what the next change
// would replace, handles events at the pacer's pace and paints at the paint
// hold's (bench/SmallFilesBench); the window forwards the run's events here
// and keeps the run's controls (Stop, abandon, the lists) itself.
#pragma once

#include "batch/BatchHost.h"
#include "batch/EventPacer.h"
#include "batch/ProgressReport.h"
#include "window/FirstEventWatch.h"
#include "window/FittedCaptions.h"
#include "window/PaintHold.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QEvent;
class QLabel;
class QListWidget;
class QProgressBar;
class QWidget;

/// The steps of the whole run's progress bar.
inline constexpr int kBatchBarSteps = 1000;

class TRunView {
public:
    /// A monotonic clock in nanoseconds: paces a run's events and paints,
    /// and times the run for its time left.
    using TClock = TEventPacer::TClock;
    /// Sets the caption of a label of the window, cut to fit as the window
    /// cuts every caption.
    using TSetCaption = std::function<void(QLabel* label, const std::string& text)>;

    /// What a run is shown on.
    struct TParts {
        QLabel* status1 = nullptr;
        QLabel* status2 = nullptr;
        QListWidget* files = nullptr;
        QProgressBar* bar = nullptr;
    };

    /// The view of the runs of the top-level `window`, on the steady clock
    /// or on `clock` in tests; its status lines are set through
    /// `setCaption`.
    TRunView(QWidget& window, TClock clock, TSetCaption setCaption);

    /// The window's parts, once they exist.
    void Attach(const TParts& parts);

    /// Shows `shown` in `label`, cut in the middle to `room` at `height`,
    /// and gives the text shown. A caption set so replaces one the run
    /// holds back for that label.
    QString ShowCaption(QLabel& label, const QString& shown, int room, int height);
    /// Called by the window's own event handler first: true when `event`
    /// is a repaint that the paint hold keeps for later.
    bool HoldsPaint(const QEvent& event) { return m_PaintHold.Holds(event); }
    /// Asks for a held repaint, so that a question asked during a run shows
    /// the window behind it as the run stands.
    void ReleasePaint() { m_PaintHold.Release(); }

    /// Before the run: starts the run's clock and shows the bar at 0.
    void Begin();
    /// After the run, whatever ended it: hides the bar, gives the window its
    /// title back and paints what was held.
    void End();
    /// How long the run has taken so far, in nanoseconds.
    std::int64_t RunTime() const { return m_Clock() - m_RunStart; }
    /// Shows what the run holds back now (before an error box, say).
    void ShowHeld();

    // The run's events, as the window is told them.
    void RunStarted(std::int64_t totalSize);
    void FileStarted(const TRunFile& file);
    /// `status` is the first status line's text for the finished file.
    void FileFinished(const TRunFile& file, const std::string& status);
    void FileAborted(const TRunFile& file);
    void RunEnded();

    // The conversion host's operations and the run's pauses between files.
    void ShowProgress(std::int64_t count, std::int64_t total);
    void ProcessPendingEvents();
    void ShowProgressUpTo(std::int64_t& count, std::int64_t end, std::int64_t total);
    /// Between files and while the run's start waits: handles the events
    /// when the pacer's period has passed since they were last handled.
    void HandleEventsWhenDue();

private:
    void HandleRunEvents();
    void CatchUpEvents();
    void ShowHeldOutsideRun();
    void SetBar(std::int64_t done);
    /// Shows the run's share done in the window's title ("42% - ..."), as
    /// task bars show it while the window is hidden behind others.
    void ShowInTitle(int percent);

    QWidget& m_Window;
    TClock m_Clock;
    TSetCaption m_SetCaption;
    TParts m_Parts;
    TEventPacer m_Pacer;
    TPaintHold m_PaintHold;
    TFittedCaptions m_CaptionFits;
    // What a run set of the status lines and the list's current row since
    // the window last showed them. Files of a run change them several times
    // each, and showing every change (measuring a new "Converting ..." text,
    // moving the current row) took about half of the window's own work per
    // file, more than converting a file of 4 KiB (bench/SmallFilesBench).
    // Nobody can see a change that the next one replaces before the window
    // paints or handles an event, so only the last one is shown: at each
    // paced moment, before an event caught up between files and when the
    // run ends. Every event handled during a run thus finds it shown.
    struct THeldView {
        std::optional<std::string> status1;
        std::optional<std::string> status2;
        std::optional<int> currentRow;
    };
    THeldView m_Held;
    TFirstEventWatch m_HeldViewWatch{[this] { ShowHeld(); }};
    bool m_EventsDue = false;
    // The last report of a stretch that was not shown yet.
    TProgressReport m_PendingReport;
    bool m_Running = false;
    std::int64_t m_RunStart = 0;
    std::int64_t m_Done = 0;
    std::int64_t m_Total = 0;
    // The window's own title, and the share the title shows (-1: none).
    QString m_Title;
    int m_TitlePercent = -1;
};
