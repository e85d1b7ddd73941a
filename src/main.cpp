// The program's entry: --help and --version, the application object with
// its title, the one window frmMain with the files named on the command line,
// and the event loop.
#include "runtime/ExecutableName.h"
#include "runtime/StandardStreams.h"
#include "window/ApplicationIdentity.h"
#include "window/MainWindow.h"
#include "window/ProgramArguments.h"
#include "window/Translations.h"

#include <QApplication>
#include <QFile>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    OpenClosedStandardStreams();
    // Answered before Qt starts: no display is needed, no window opens and
    // no settings or log are touched.
    const TProgramArguments asked = ParseProgramArguments({argv + 1, argv + argc});
    if (asked.help || asked.version) {
        std::fputs(asked.help ? ProgramHelpText().c_str()
                              : ProgramVersionText(CONVERTOR_VERSION).c_str(),
                   stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // Qt takes its own options out of argc and argv; the rest are the
    // program's, with the exact bytes of the file names.
    QApplication application(argc, argv);
    const TProgramArguments arguments = ParseProgramArguments({argv + 1, argv + argc});
    if (!arguments.unknownOption.empty()) {
        std::fputs(UnknownOptionText(arguments.unknownOption).c_str(), stderr);
        return 2;
    }
    SetApplicationIdentity();
    // Qt takes the whole locale from the environment; dates in the session
    // log want that, but numbers are only ever written in plain digits.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationDisplayName(QString::fromLatin1(kApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(CONVERTOR_VERSION));
    // The window speaks the desktop's language where it has a translation.
    const TTranslations translations{QLocale()};

    TStartup startup;
    startup.exeName = ExecutableFileName(
        QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
    startup.environment = UserEnvironment();
    startup.files = arguments.files;
    TfrmMain frmMain(startup);
    frmMain.show();
    // Without a window manager nothing would give the window the focus, and
    // the first activation is where the no-tables state is set.
    frmMain.activateWindow();
    return QApplication::exec();
}
