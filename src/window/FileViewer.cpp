#include "window/FileViewer.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QUrl>

bool TDesktopFileViewer::Show(const std::string& fileName) {
    // Percent-encoded byte for byte, so that a folder name that is no valid
    // text still names the same file.
    QByteArray path = QByteArray::fromStdString(fileName).toPercentEncoding("/");
    return QDesktopServices::openUrl(QUrl::fromEncoded("file://" + path, QUrl::StrictMode));
}
