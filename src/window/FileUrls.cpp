#include "window/FileUrls.h"

#include "runtime/FullFileName.h"

std::optional<std::string> LocalFileName(const QUrl& url) {
    if (!url.isLocalFile())
        return std::nullopt;
    QString host = url.host();
    if (!host.isEmpty() && host != QStringLiteral("localhost"))
        return std::nullopt;
    // The fully encoded path keeps a byte that is no UTF-8 as "%E9"; decoding
    // the percent escapes gives back the name exactly as the folder holds it.
    QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (path.isEmpty())
        return std::nullopt;
    // "." and ".." resolved, so that a file dropped by such a name is listed
    // once beside the same file named plainly, as the command line lists it.
    return FullFileName(path.toStdString());
}
