// Every dialog of the window opens inside the screen's free area and every
// control of it can be reached by Tab. ctest runs this suite on screens of
// 1280x800 and 1366x768 at the scales 1, 1.5 and 2 (window_dialog_fit_*);
// with CONVERTOR_SCREENSHOTS naming a folder, each dialog is saved there.
#include "WindowFixture.h"

#include "window/FolderDialog.h"
#include "window/TableDialog.h"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <set>
#include <string>

namespace {

// The controls of `dialog` that Tab can reach: visible, enabled, taking the
// focus by Tab.
std::set<QWidget*> TabStops(QWidget* dialog) {
    std::set<QWidget*> stops;
    for (QWidget* child : dialog->findChildren<QWidget*>())
        if (child->isVisibleTo(dialog) && child->isEnabled() &&
            (child->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && child->focusProxy() == nullptr)
            stops.insert(child);
    return stops;
}

} // namespace

class DialogFit : public WindowTest {
protected:
    // `dialog` stands inside the screen's free area, every control it holds
    // lies inside it, and Tab, pressed from the control with the focus,
    // reaches each of them.
    static void ExpectFitsAndTabReachesAll(QWidget* dialog, const char* name) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        SaveScreenshot(dialog, name);
        const QRect available = dialog->screen()->availableGeometry();
        EXPECT_TRUE(available.contains(dialog->frameGeometry()))
            << dialog->frameGeometry().x() << "," << dialog->frameGeometry().y() << " "
            << dialog->frameGeometry().width() << "x" << dialog->frameGeometry().height() << " on "
            << available.width() << "x" << available.height();
        const std::set<QWidget*> stops = TabStops(dialog);
        std::set<QWidget*> reached;
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        for (std::size_t i = 0; i < 2 * stops.size() + 2; ++i) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            reached.insert(focus);
            const QRect shown(focus->mapTo(dialog, QPoint(0, 0)), focus->size());
            EXPECT_TRUE(dialog->rect().contains(shown)) << focus->objectName().toStdString();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        for (QWidget* stop : stops)
            EXPECT_TRUE(reached.count(stop) > 0)
                << stop->metaObject()->className() << " " << stop->objectName().toStdString();
    }

    TTableDialog* OpenedTableDialog(TfrmMain& window) {
        TTableDialog* dialog = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            dialog = window.findChild<TTableDialog*>();
            return dialog != nullptr && dialog->isVisible();
        }));
        return dialog;
    }
};

TEST_F(DialogFit, NewTable) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    TTableDialog* dialog = OpenedTableDialog(window);
    ASSERT_NE(dialog, nullptr);
    dialog->LBFrom->setCurrentRow(0);
    dialog->LBTo->setCurrentRow(1);
    ExpectFitsAndTabReachesAll(dialog, "fit-new-table");
    // The legend stands below the grid, never over its last row.
    QWidget* legend = dialog->findChild<QWidget*>(QStringLiteral("lblLegend"));
    ASSERT_NE(legend, nullptr);
    EXPECT_GE(legend->geometry().top(), dialog->gridMap->geometry().bottom());
}

TEST_F(DialogFit, ShowTable) {
    WriteTable("a.tbl", "A table with a long description line that a dialog shows above "
                        "its grid\r\n65=97\r\n66=97\r\n67=97\r\nx\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    ClickItem(window.LBTables, 0);
    QTest::keyClick(window.LBTables, Qt::Key_Return);
    TTableDialog* dialog = OpenedTableDialog(window);
    ASSERT_NE(dialog, nullptr);
    ExpectFitsAndTabReachesAll(dialog, "fit-show-table");
}

TEST_F(DialogFit, AddFolder) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    TFolderDialog dialog(&window, ProgramDir());
    dialog.open();
    ExpectFitsAndTabReachesAll(&dialog, "fit-add-folder");
}

TEST_F(DialogFit, MessageBox) {
    WriteTable("a.tbl", "A\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    TMessageErrorBox box(&window);
    bool checked = false;
    QTimer::singleShot(0, &window, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (shown != nullptr) {
            ExpectFitsAndTabReachesAll(shown, "fit-message-box");
            checked = true;
            shown->done(QMessageBox::Ok);
        }
    });
    box.Show(ErrorBoxText("The table " + ProgramDir() +
                          "Tables/a-table-with-a-rather-long-name-for-a-small-screen.tbl is no "
                          "longer in the tables folder (File not found); it was taken off the "
                          "list"));
    EXPECT_TRUE(checked);
}
