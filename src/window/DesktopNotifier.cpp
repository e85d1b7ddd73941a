#include "window/DesktopNotifier.h"

#include "window/ApplicationIdentity.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QStringList>
#include <QVariantMap>

#include <utility>

TDBusNotifier::TDBusNotifier(QString connectionName)
    : m_ConnectionName(std::move(connectionName)) {}

void TDBusNotifier::Notify(const QString& summary, const QString& body) {
    // The session bus is looked up only now: a program that never notifies
    // never connects to it.
    const QDBusConnection bus = m_ConnectionName.isEmpty() ? QDBusConnection::sessionBus()
                                                           : QDBusConnection(m_ConnectionName);
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The application's name, no notification to replace, the desktop
    // entry's icon, the texts, no actions, the desktop entry as a hint (so
    // that the desktop groups it with the window), the service's own timeout.
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QString::fromLatin1(kDesktopFileName));
    call << QGuiApplication::applicationDisplayName() << 0U << QString::fromLatin1(kDesktopFileName)
         << summary << body << QStringList() << hints << -1;
    // Sent without waiting for an answer: a missing or slow service never
    // holds the window.
    bus.send(call);
}
