// What a screen reader says of the window's controls: a name for each whose
// caption does not give one, a description where its purpose is more than
// its caption, and the end of a run announced as it appears.
#include "window/ListBoxes.h"
#include "window/MainWindow.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

void TfrmMain::SetAccessibleTexts() {
    LBTables->setAccessibleName(tr("Available conversion tables"));
    LBTables->setAccessibleDescription(
        tr("Choosing a table shows its description and lets Run batch use it. Enter shows the "
           "table, Ctrl+N makes a new one, Ctrl+G suggests one for the file chosen."));
    LBFiles->setAccessibleName(tr("Files to convert"));
    LBFiles->setAccessibleDescription(
        tr("A run writes a converted copy of each file into the file's own folder. Delete "
           "removes the file chosen; Ctrl+Shift+A adds a folder."));
    Memo1->setAccessibleName(tr("Description of the chosen table"));
    // The status lines keep their texts as their names: that is what a
    // screen reader should say of them.
    pbBatch->setAccessibleName(tr("Progress of the run"));
    btnConvert->setAccessibleDescription(
        tr("Converts every file of the list through the chosen table"));
    btnStop->setAccessibleDescription(
        tr("Stops the run after the file being converted; pressed again, offers to abandon "
           "that file"));
    btnExit->setAccessibleDescription(tr("Closes the program"));
    btnAdd->setAccessibleDescription(tr("Chooses files to put on the list"));
    btnRemove->setAccessibleDescription(tr("Takes the chosen file off the list"));
    btnClear->setAccessibleDescription(tr("Takes every file off the list"));
}

void TfrmMain::AnnounceStatus(QLabel* line) {
    // What appears there at the end of a run is said, as a sighted user
    // sees it appear.
    QAccessibleEvent said(line, QAccessible::NameChanged);
    if (m_AccessibilityEvents)
        m_AccessibilityEvents(said);
    else
        QAccessible::updateAccessibility(&said);
}
