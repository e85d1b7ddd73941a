// A run seen from elsewhere: its share done in the window's title while it
// runs, and a notification through the desktop's notification service when a
// long run ends while the window is not the active one.
#include "Becomes.h"
#include "WindowFixture.h"

#include "window/DesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

constexpr std::int64_t kSecondNs = 1'000'000'000;

// A run's clock on which each reading is ten seconds after the last: any
// run of a few files takes longer than the notification's 30 seconds.
std::function<std::int64_t()> HurryingClock() {
    return [now = std::make_shared<std::int64_t>(0)] { return *now += 10 * kSecondNs; };
}

// A clock that stands still: every run takes no time.
std::function<std::int64_t()> StillClock() {
    return [] { return std::int64_t{0}; };
}

// A D-Bus session bus of the test's own (dbus-daemon), so that a test never
// reaches the desktop's real notification service.
class TPrivateBus {
public:
    TPrivateBus() {
        m_Daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address")});
        if (!m_Daemon.waitForStarted(10000))
            return;
        while (m_Address.isEmpty() && m_Daemon.waitForReadyRead(10000))
            m_Address = QString::fromUtf8(m_Daemon.readLine()).trimmed();
    }
    ~TPrivateBus() {
        for (const QString& name : m_Connections)
            QDBusConnection::disconnectFromBus(name);
        m_Daemon.kill();
        m_Daemon.waitForFinished();
    }
    TPrivateBus(const TPrivateBus&) = delete;
    TPrivateBus& operator=(const TPrivateBus&) = delete;

    bool Started() const { return !m_Address.isEmpty(); }

    /// A new connection to the bus, named `name`.
    QDBusConnection Connect(const QString& name) {
        m_Connections.push_back(name);
        return QDBusConnection::connectToBus(m_Address, name);
    }

private:
    QProcess m_Daemon;
    QString m_Address;
    QStringList m_Connections;
};

// The desktop's notification service as the test's stand-in: records the
// arguments of each Notify call and answers with an id.
class TNotificationService : public QDBusVirtualObject {
public:
    QList<QVariantList> calls;

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != QStringLiteral("org.freedesktop.Notifications") ||
            message.member() != QStringLiteral("Notify"))
            return false;
        calls.append(message.arguments());
        connection.send(message.createReply(QVariant::fromValue(1U)));
        return true;
    }
};

class NotifyTest : public WindowTest {
protected:
    // Two files on the list, the run's clock `clock`; Start shows the
    // window and makes it the active one.
    TfrmMain& StartWithTwoFiles(std::function<std::int64_t()> clock) {
        m_PacerClock = std::move(clock);
        m_A = WriteFile("a.txt", "AAA\n");
        m_B = WriteFile("b.txt", "BAB\n");
        return StartWithFiles({m_A, m_B});
    }

    // Makes another window the active one, as when the user turns to other
    // work while the run goes on.
    void LookElsewhere() {
        m_Elsewhere = std::make_unique<QWidget>();
        m_Elsewhere->resize(200, 100);
        m_Elsewhere->show();
        m_Elsewhere->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_Elsewhere.get()));
        ASSERT_FALSE(m_Window->isActiveWindow());
    }

    std::string m_A;
    std::string m_B;
    std::unique_ptr<QWidget> m_Elsewhere;
};

} // namespace

TEST_F(NotifyTest, ALongRunEndingUnseenIsToldThroughTheNotificationService) {
    // Declared first, so that it stays until the bus is gone.
    TNotificationService service;
    TPrivateBus bus;
    if (!bus.Started())
        GTEST_SKIP() << "dbus-daemon cannot be started here";
    TDBusNotifier notifier(QStringLiteral("window"));
    bus.Connect(QStringLiteral("window"));
    // With no service on the bus the notification is lost, and nothing waits.
    notifier.Notify(QStringLiteral("nobody"), QStringLiteral("listens"));

    QDBusConnection serviceBus = bus.Connect(QStringLiteral("service"));
    ASSERT_TRUE(serviceBus.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"),
                                                 &service));
    ASSERT_TRUE(serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    m_NotifierUsed = &notifier;
    TfrmMain& window = StartWithTwoFiles(HurryingClock());
    LookElsewhere();

    Click(window.btnConvert);

    ASSERT_TRUE(Becomes([&] { return service.calls.size(); }, qsizetype{1}));
    const QVariantList& call = service.calls.front();
    ASSERT_EQ(call.size(), 8);
    EXPECT_EQ(call[0].toString(), QGuiApplication::applicationDisplayName());
    EXPECT_EQ(call[2].toString(), QStringLiteral("org.korvantile.Convertor"));
    EXPECT_EQ(call[3].toString(), QGuiApplication::applicationDisplayName());
    EXPECT_EQ(call[4].toString(), QStringLiteral("2 files converted"));
}

struct TUnseenCase {
    const char* name;
    bool longRun;
    bool lookElsewhere;
    bool notified;
};

class UnseenRun : public NotifyTest, public testing::WithParamInterface<TUnseenCase> {};

TEST_P(UnseenRun, OnlyALongRunEndingWhileTheWindowIsInactiveNotifies) {
    const TUnseenCase& unseen = GetParam();
    TfrmMain& window = StartWithTwoFiles(unseen.longRun ? HurryingClock() : StillClock());
    // One file fails: it is gone when its turn comes.
    ASSERT_EQ(std::remove(m_B.c_str()), 0);
    if (unseen.lookElsewhere)
        LookElsewhere();

    Click(window.btnConvert);

    if (!unseen.notified) {
        EXPECT_TRUE(m_Notifier.shown.empty());
        return;
    }
    ASSERT_EQ(m_Notifier.shown.size(), 1U);
    EXPECT_EQ(m_Notifier.shown[0].summary, QGuiApplication::applicationDisplayName());
    EXPECT_EQ(m_Notifier.shown[0].body, QStringLiteral("1 file converted, 1 failed"));
}

INSTANTIATE_TEST_SUITE_P(Window, UnseenRun,
                         testing::Values(TUnseenCase{"LongAndUnseen", true, true, true},
                                         TUnseenCase{"LongButSeen", true, false, false},
                                         TUnseenCase{"ShortAndUnseen", false, true, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(NotifyTest, TheTitleShowsTheShareDoneWhileARunGoesOnAndThenItsOwnText) {
    TfrmMain& window = StartWithTwoFiles(StillClock());
    const QString title = window.windowTitle();
    QStringList titles;
    QObject::connect(&window, &QWidget::windowTitleChanged, &window,
                     [&titles](const QString& shown) { titles.append(shown); });

    Click(window.btnConvert);

    // Two files of four bytes: half done after the first.
    EXPECT_TRUE(titles.contains(QStringLiteral("50% - ") + title))
        << titles.join(u'|').toStdString();
    EXPECT_TRUE(titles.contains(QStringLiteral("100% - ") + title));
    EXPECT_EQ(window.windowTitle(), title);
}
