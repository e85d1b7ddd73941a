// The program's entry: the application object with its title, the one
// window frmMain, and the event loop. No command-line argument is read.
#include "runtime/ExecutableName.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QFile>

#include <clocale>

int main(int argc, char* argv[]) {
    // Qt needs argc and argv for its own options; the program reads none.
    QApplication application(argc, argv);
    // Qt takes the whole locale from the environment; dates in the session
    // log want that, but numbers are only ever written in plain digits.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationDisplayName(QString::fromLatin1(kApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(CONVERTOR_VERSION));

    TStartup startup;
    startup.exeName = ExecutableFileName(
        QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
    startup.environment = UserEnvironment();
    TfrmMain frmMain(startup);
    frmMain.show();
    // Without a window manager nothing would give the window the focus, and
    // the first activation is where the no-tables state is set.
    frmMain.activateWindow();
    return QApplication::exec();
}
