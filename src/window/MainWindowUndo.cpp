// Taking a run back: the copies it wrote go to the Trash, unless they
// changed since.
#include "window/FileMarks.h"
#include "window/MainWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

void TfrmMain::RecordCopy(int position, const std::string& outputName) {
    m_RunCopies.push_back({position, QString::fromStdString(outputName), false, 0, {}});
    btnUndoRun->setEnabled(true);
    // Measured off the window's thread, right after the copy was written;
    // the measure stays there, so the run is sent no event for it.
    m_BackgroundWork.start([measures = m_CopyMeasures, copy = m_RunCopies.back()]() mutable {
        if (MeasureCopy(copy))
            measures->Keep(copy);
    });
}

void TfrmMain::UndoRunClick() {
    if (m_RunCopies.empty() || m_BatchRun->Running())
        return;
    btnUndoRun->setEnabled(false);
    QPointer<TfrmMain> window(this);
    // The measures are queued before this on the same thread, so each copy
    // was measured by the time it is compared.
    m_BackgroundWork.start([window, measures = m_CopyMeasures, copies = m_RunCopies] {
        const TTrashResult result = MoveCopiesToTrash(measures->Measured(copies));
        QMetaObject::invokeMethod(
            window,
            [window, result] {
                if (window)
                    window->CopiesMoved(result);
            },
            Qt::QueuedConnection);
    });
    m_RunCopies.clear();
}

void TfrmMain::CopiesMoved(const TTrashResult& result) {
    for (const int position : result.moved)
        if (QListWidgetItem* item = LBFiles->item(position))
            TFileMarks::Unmark(*item);
    const QString moved = result.moved.size() == 1
                              ? tr("1 copy moved to the Trash")
                              : tr("%1 copies moved to the Trash").arg(result.moved.size());
    SetCaption(lblRes1, moved.toStdString());
    lblRes1->show();
    if (result.left.isEmpty())
        return;
    m_ErrorBox->Show(
        tr("These copies were left where they are:\n%1").arg(result.left.join('\n')).toStdString());
}
