// The window and its dialogs as a screen reader finds them: every control
// that Tab reaches has a name in the accessible tree, and the run's summary
// is announced when it appears.
#include "WindowFixture.h"

#include "window/TableDialog.h"

#include <gmock/gmock.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// The controls under `node` of the accessible tree that Tab reaches and
// that have no name; every widget met goes into `met`.
void CollectUnnamed(QAccessibleInterface* node, std::vector<std::string>& unnamed,
                    std::set<const QWidget*>& met) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr)
            continue;
        const auto* widget = qobject_cast<const QWidget*>(child->object());
        if (widget == nullptr)
            continue;
        met.insert(widget);
        if (widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            child->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.push_back(std::string(widget->metaObject()->className()) + " " +
                              widget->objectName().toStdString());
        CollectUnnamed(child, unnamed, met);
    }
}

// Every control of `window` that Tab reaches is in its accessible tree
// and has a name there.
void ExpectEveryControlNamed(QWidget* window) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(root, nullptr);
    std::vector<std::string> unnamed;
    std::set<const QWidget*> met;
    CollectUnnamed(root, unnamed, met);
    EXPECT_TRUE(unnamed.empty()) << testing::PrintToString(unnamed);
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            EXPECT_TRUE(met.count(widget) > 0) << widget->objectName().toStdString();
        }
    }
}

} // namespace

using AccessibleTest = WindowTest;

TEST_F(AccessibleTest, EveryControlOfTheWindowHasAName) {
    TfrmMain& window = StartWithFiles({WriteFile("a.txt", "A"), WriteFile("b.txt", "B")});
    Click(window.btnConvert);
    ExpectEveryControlNamed(&window);
    EXPECT_FALSE(window.LBFiles->accessibleDescription().isEmpty());
    EXPECT_FALSE(window.btnStop->accessibleDescription().isEmpty());
}

TEST_F(AccessibleTest, EveryControlOfTheTableDialogsHasAName) {
    WriteTable("a.tbl", "A\r\n65=97\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    for (int form = 0; form < 2; ++form) {
        if (form == 0) {
            QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        } else {
            ClickItem(window.LBTables, 0);
            QTest::keyClick(window.LBTables, Qt::Key_Return);
        }
        TTableDialog* dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            dialog = window.findChild<TTableDialog*>();
            return dialog != nullptr && dialog->isVisible();
        }));
        ExpectEveryControlNamed(dialog);
        dialog->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChild<TTableDialog*>() == nullptr; }));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
}

namespace {

// The accessibility events the window raised, as a screen reader's bridge
// would be told them.
class AnnounceTest : public WindowTest {
protected:
    AnnounceTest() {
        m_AccessibilityEvents = [this](QAccessibleEvent& event) {
            const QAccessibleInterface* node = event.accessibleInterface();
            m_Heard.push_back(
                {event.object(), event.type(), node ? node->text(QAccessible::Name) : QString()});
        };
    }

    struct THeard {
        const QObject* object;
        QAccessible::Event type;
        QString name;
    };
    std::vector<THeard> m_Heard;
};

} // namespace

TEST_F(AnnounceTest, TheRunsSummaryIsAnnouncedOnItsStatusLine) {
    TfrmMain& window = StartWithFiles({WriteFile("a.txt", "A"), WriteFile("b.txt", "A")});
    m_Heard.clear();

    Click(window.btnConvert);

    const auto said = std::find_if(m_Heard.begin(), m_Heard.end(), [&](const THeard& heard) {
        return heard.object == window.lblRes2 && heard.type == QAccessible::NameChanged;
    });
    ASSERT_NE(said, m_Heard.end());
    // What it says is the summary.
    EXPECT_THAT(said->name.toStdString(), testing::HasSubstr("2 done, 0 failed"));
}
