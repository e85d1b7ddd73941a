// What the window says of a state that the last run left behind: why Run
// batch is disabled, and the last run's status lines taken away once the
// list or the table has changed, since they no longer speak of them.
#include "window/MainWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

void TfrmMain::ShowConvertHint() {
    QString hint;
    if (LBFiles->count() == 0)
        hint = tr("Put files on the list to run the batch");
    else if (!m_TableReady && m_RunUsedTable)
        hint = tr("Choose a table to run again");
    else if (!m_TableReady)
        hint = tr("Choose a table to run the batch");
    // An enabled button keeps its caption's own meaning.
    btnConvert->setToolTip(btnConvert->isEnabled() ? QString() : hint);
}

void TfrmMain::ClearRunStatus() {
    m_Summary.reset();
    SetCaption(lblRes1, "");
    SetCaption(lblRes2, "");
    lblRes1->hide();
    lblRes2->hide();
}
