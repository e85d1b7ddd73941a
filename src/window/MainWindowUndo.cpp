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
    // Measured off the window's thread, right after the copy was written.
    const std::size_t index = m_RunCopies.size() - 1;
    QPointer<TfrmMain> window(this);
    TRunCopy copy = m_RunCopies.back();
    m_BackgroundWork.start([window, index, copy]() mutable {
        if (!MeasureCopy(copy))
            return;
        QMetaObject::invokeMethod(
            window,
            [window, index, copy] {
                if (window && index < window->m_RunCopies.size() &&
                    window->m_RunCopies[index].output == copy.output)
                    window->m_RunCopies[index] = copy;
            },
            Qt::QueuedConnection);
    });
}

void TfrmMain::UndoRunClick() {
    if (m_RunCopies.empty() || m_BatchRun->Running())
        return;
    btnUndoRun->setEnabled(false);
    QPointer<TfrmMain> window(this);
    // The measures are queued before this on the same thread, so each copy
    // was measured by the time it is compared.
    m_BackgroundWork.start([window, copies = m_RunCopies] {
        const TTrashResult result = MoveCopiesToTrash(copies);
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
    SetCaption(lblRes1, std::to_string(result.moved.size()) +
                            (result.moved.size() == 1 ? " copy" : " copies") +
                            " moved to the Trash");
    lblRes1->show();
    if (result.left.isEmpty())
        return;
    m_ErrorBox->Show(
        (QStringLiteral("These copies were left where they are:\n") + result.left.join('\n'))
            .toStdString());
}
