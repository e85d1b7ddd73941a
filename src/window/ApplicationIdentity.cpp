#include "window/ApplicationIdentity.h"

#include <QGuiApplication>

void SetApplicationIdentity() {
    // Without a name Qt takes the executable's ("convertor"), which matches
    // no desktop entry; the entry's own name matches it on every desktop.
    QCoreApplication::setApplicationName(QString::fromLatin1(kDesktopFileName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
}
