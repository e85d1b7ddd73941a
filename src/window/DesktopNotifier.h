// Desktop notifications: a long run that ends while the user looks elsewhere
// is told through the freedesktop notification service on the session's
// D-Bus. Where no bus or no service answers, nothing happens.
#pragma once

#include <QString>

/// Shows a desktop notification; the window's seam, so that its tests choose
/// the bus.
class IDesktopNotifier {
public:
    virtual ~IDesktopNotifier() = default;
    /// Shows `body` under `summary`; never waits for the service, never
    /// fails.
    virtual void Notify(const QString& summary, const QString& body) = 0;
};

/// The freedesktop notification service (org.freedesktop.Notifications).
class TDBusNotifier : public IDesktopNotifier {
public:
    /// Sends over the session bus, or over the D-Bus connection named
    /// `connectionName` (a private bus of a test).
    explicit TDBusNotifier(QString connectionName = {});

    void Notify(const QString& summary, const QString& body) override;

private:
    QString m_ConnectionName;
};
