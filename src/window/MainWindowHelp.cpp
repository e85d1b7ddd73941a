// Help and leaving: F1 and the window's context menu open the help page,
// which leads to About; Ctrl+Q quits as Exit does.
#include "window/HelpDialog.h"
#include "window/MainWindow.h"

#include "session/Settings.h"

#include <QMenu>
#include <QPushButton>
#include <QShortcut>

// Ties the shortcuts and the client area's context menu to shared actions, so that a key and its
// menu entry end in the same handler. ConnectHandlers calls ConnectHelp after CreateComponents,
// which has to come first because btnExit and m_Client are used here. The menu and the help dialog
// are both shown without blocking and delete themselves on closing.
void TfrmMain::ConnectHelp() {
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { HelpClick(); });
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, [this] { btnExit->click(); });
    m_Client->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_Client, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { ShowWindowMenu(position); });
}

void TfrmMain::ShowWindowMenu(const QPoint& position) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnuWindow"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* help = menu->addAction(tr("&Help"), this, [this] { HelpClick(); });
    help->setShortcut(QKeySequence(Qt::Key_F1));
    menu->addAction(tr("&About"), this, [this] { ShowAbout(this); });
    menu->addSeparator();
    QAction* quit = menu->addAction(tr("E&xit"), btnExit, &QPushButton::click);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Read once, as the menu opens: click() on a disabled button does nothing, so the entry is
    // greyed with it.
    quit->setEnabled(btnExit->isEnabled());
    menu->popup(m_Client->mapToGlobal(position));
}

void TfrmMain::HelpClick() {
    // open() below returns at once, so a dialog found here is still up and no second one is made.
    if (findChild<THelpDialog*>() != nullptr)
        return;
    // m_SettingsFile is still empty if StartSessionSettings threw in FormCreate; the name then
    // comes from m_ExeName.
    const THelpPlaces places{m_SettingsFile.empty() ? SettingsFileName(m_ExeName) : m_SettingsFile,
                             m_Settings.TablesDir, m_Settings.LogsDir};
    auto* dialog = new THelpDialog(this, places, *m_FileViewer);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->onError = [this](const std::string& message) {
        m_ErrorBox->Show(ErrorBoxText(message));
    };
    dialog->open();
}
