// A long run seen from elsewhere: when it ends while the window is not the
// active one, the desktop is told, for the user has likely turned to other
// work. The run's progress in the title is the run view's.
#include "window/MainWindow.h"

#include <QGuiApplication>

namespace {

// A run shorter than this ended while the user was likely still waiting
// for it: no notification.
constexpr std::int64_t kNotifyAfterNs = 30'000'000'000;

// "12 files converted, 1 failed", with the abandoned and aborted files
// where there are any.
QString ConvertedText(const TBatchSummary& summary) {
    QString text = summary.done == 1 ? TfrmMain::tr("1 file converted")
                                     : TfrmMain::tr("%1 files converted").arg(summary.done);
    if (summary.failed > 0)
        text += TfrmMain::tr(", %1 failed").arg(summary.failed);
    if (summary.abandoned > 0)
        text += TfrmMain::tr(", %1 abandoned").arg(summary.abandoned);
    if (summary.aborted > 0)
        text += TfrmMain::tr(", %1 aborted").arg(summary.aborted);
    return text;
}

} // namespace

void TfrmMain::NotifyUnseenRun(const TBatchSummary& summary) {
    if (m_RunView.RunTime() <= kNotifyAfterNs || isActiveWindow())
        return;
    m_Notifier->Notify(QGuiApplication::applicationDisplayName(), ConvertedText(summary));
}
