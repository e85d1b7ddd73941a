// The program's entry: the application object with its title, the one
// window frmMain, and the event loop. No command-line argument is read.
#include "runtime/StandardStreams.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QFile>

#include <unistd.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

// The executable's full file name, as the kernel reports it for this process.
std::string ExecutableFileName() {
    std::vector<char> buffer(4096);
    while (true) {
        ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
        if (static_cast<std::size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    OpenClosedStandardStreams();
    // Qt needs argc and argv for its own options; the program reads none.
    QApplication application(argc, argv);
    // Qt takes the whole locale from the environment; dates in the session
    // log want that, but numbers are only ever written in plain digits.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationDisplayName(QString::fromLatin1(kApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(CONVERTOR_VERSION));

    TStartup startup;
    startup.exeName = ExecutableFileName();
    startup.environment = UserEnvironment();
    TfrmMain frmMain(startup);
    frmMain.show();
    // Without a window manager nothing would give the window the focus, and
    // the first activation is where the no-tables state is set.
    frmMain.activateWindow();
    return QApplication::exec();
}
