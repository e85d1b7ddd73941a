// What a run of many small files leaves out to stay fast, and what it must
// keep: the list is not laid out again for a mark, events caught up between
// files are handled at once while their repaint waits for a paced moment,
// a caption kept from an earlier fit is fitted again when its room or font
// changed, and the status lines and current row of a file are shown only
// when the window could show them.
#include "Sanitizers.h"
#include "WindowFixture.h"

#include "window/FileMarks.h"
#include "window/FittedCaptions.h"
#include "window/ListBoxes.h"
#include "window/PaintHold.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// A list box that counts how often it lays its items out.
class TCountingListBox : public TListBox {
public:
    TCountingListBox() : TListBox(nullptr, 16) {}
    void doItemsLayout() override {
        ++layouts;
        TListBox::doItemsLayout();
    }
    int layouts = 0;
};

// Counts the events of one type that a widget receives.
class TEventCounter : public QObject {
public:
    TEventCounter(QWidget& widget, QEvent::Type type) : m_Type(type) {
        widget.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == m_Type)
            ++count;
        return false;
    }
    int count = 0;

private:
    QEvent::Type m_Type;
};

// Calls `seen` at each event of one type that a widget receives, before
// the widget handles it.
class TEventWatch : public QObject {
public:
    TEventWatch(QWidget& widget, QEvent::Type type, std::function<void()> seen)
        : m_Type(type), m_Seen(std::move(seen)) {
        widget.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == m_Type)
            m_Seen();
        return false;
    }

private:
    QEvent::Type m_Type;
    std::function<void()> m_Seen;
};

// A top-level window whose repaints a TPaintHold holds, as the main
// window's are.
class THeldWindow : public QWidget {
public:
    THeldWindow() : label(this) {
        label.setText(QStringLiteral("text"));
        resize(200, 100);
    }
    bool event(QEvent* event) override {
        if (hold.Holds(*event))
            return true;
        return QWidget::event(event);
    }
    // The hold's clock, moved by the test alone.
    std::int64_t now = 0;
    TPaintHold hold{*this, [this] { return now; }};
    QLabel label;
};

// A window shown and painted once, whose label's paints are counted from
// then on.
class PaintHold : public testing::Test {
protected:
    PaintHold() {
        window.show();
        QApplication::processEvents();
        label.count = 0;
    }
    THeldWindow window;
    TEventCounter label{window.label, QEvent::Paint};
};

} // namespace

TEST(ListRepaint, MarkingAnItemRepaintsItWithoutLayingTheListOutAgain) {
    TCountingListBox list;
    for (int row = 0; row < 100; ++row)
        AddItem(list, "f" + std::to_string(row));
    list.resize(200, 200);
    list.show();
    QApplication::processEvents();
    TEventCounter viewport(*list.viewport(), QEvent::Paint);
    const int layouts = list.layouts;
    TFileMarks marks;
    marks.Mark(*list.item(2), TFileMark::Done, QStringLiteral("Done"));
    // The next file becomes current, as in a run.
    list.setCurrentRow(3);
    QApplication::processEvents();
    EXPECT_EQ(list.layouts, layouts);
    EXPECT_GT(viewport.count, 0);
    EXPECT_EQ(list.visualItemRect(list.item(3)).top(),
              3 * list.visualItemRect(list.item(0)).height());
}

TEST_F(PaintHold, EventsAreHandledAtOnceAndTheirRepaintComesAtTheNextPacedMoment) {
    bool clicked = false;
    QTimer::singleShot(0, &window, [&] {
        clicked = true;
        window.label.setText(QStringLiteral("changed"));
    });
    window.hold.HandleEventsWithoutPaint();
    EXPECT_TRUE(clicked);
    EXPECT_EQ(label.count, 0);

    window.hold.HandleEvents();
    EXPECT_EQ(label.count, 1);
    // Nothing is left stuck: a later change paints as usual.
    window.label.setText(QStringLiteral("again"));
    QApplication::processEvents();
    EXPECT_EQ(label.count, 2);
}

TEST_F(PaintHold, PacedMomentsPaintAtMostOncePerPaintPeriod) {
    window.label.setText(QStringLiteral("first"));
    window.hold.HandleEvents();
    ASSERT_EQ(label.count, 1);

    bool clicked = false;
    QTimer::singleShot(0, &window, [&] { clicked = true; });
    window.label.setText(QStringLiteral("second"));
    window.now += TPaintHold::kPaintPeriod - 1;
    window.hold.HandleEvents();
    EXPECT_TRUE(clicked) << "events are handled even when the paint waits";
    EXPECT_EQ(label.count, 1);

    window.now += 1;
    window.hold.HandleEvents();
    EXPECT_EQ(label.count, 2);
}

TEST_F(PaintHold, AReleasedRepaintComesWithTheNextEventsAndADialogsLoopPaints) {
    window.label.setText(QStringLiteral("changed"));
    window.hold.HandleEventsWithoutPaint();
    ASSERT_EQ(label.count, 0);
    window.hold.Release();
    QApplication::processEvents();
    EXPECT_EQ(label.count, 1);

    // A question asked while events are handled runs an event loop of its
    // own, in which the window paints.
    int paintsInLoop = -1;
    QTimer::singleShot(0, &window, [&] {
        window.label.setText(QStringLiteral("asked"));
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
        paintsInLoop = label.count;
    });
    window.hold.HandleEventsWithoutPaint();
    EXPECT_EQ(paintsInLoop, 2);
}

TEST(FittedCaptions, AKeptFitIsUsedOnlyForTheSameTextRoomAndFont) {
    QLabel label;
    TFittedCaptions fits;
    const QString text = QStringLiteral("Converting /a/rather/long/folder/name/file.txt");
    const QString whole = fits.Show(label, text, 2000, 20);
    EXPECT_EQ(whole, text);
    const int wide = label.width();

    const QString cut = fits.Show(label, text, wide / 2, 20);
    EXPECT_NE(cut, text);
    EXPECT_EQ(label.text(), cut);
    EXPECT_LT(label.width(), wide);

    EXPECT_EQ(fits.Show(label, text, 2000, 20), text);
    EXPECT_EQ(label.width(), wide);

    QFont larger = label.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    label.setFont(larger);
    EXPECT_EQ(fits.Show(label, text, 4000, 20), text);
    EXPECT_GT(label.width(), wide);
}

using WindowRepaint = WindowTest;

TEST_F(WindowRepaint, TheWindowPaintsAfterARunOfManyFiles) {
    std::vector<std::string> files;
    for (int index = 0; index < 20; ++index)
        files.push_back(WriteFile("f" + std::to_string(index) + ".txt", std::string(100, 'A')));
    TfrmMain& window = StartWithFiles(files);
    Click(window.btnConvert);
    ASSERT_EQ(window.lblRes1->text(), QStringLiteral("Done"));

    TEventCounter list(*window.LBFiles->viewport(), QEvent::Paint);
    QApplication::processEvents();
    const int before = list.count;
    window.LBFiles->viewport()->update();
    QApplication::processEvents();
    EXPECT_GT(list.count, before) << "a repaint held during the run left the window unpainted";
}

TEST_F(WindowRepaint, AFilesStatusLinesAndRowAreShownOnlyAtPacedMomentsAndTheRunsEnd) {
    if (kUnderAddressSanitizer) {
        // Slowed down by the sanitizers, a run of these files lasts long enough
        // for Qt's own timers to fire between files, and each such event rightly
        // shows the file just converted; the normal build checks the pacing.
        GTEST_SKIP() << "the sanitizers slow the run until Qt's timers fire between files";
    }
    // The pacer's clock stands still, so after the run's first paced moment
    // none comes again: what a file shows before the run ends is never seen.
    m_PacerClock = [] { return std::int64_t{0}; };
    std::vector<std::string> files;
    // Names of growing length: each file's "Converting ..." has a width of
    // its own, to which the first status line would be resized.
    for (std::size_t length = 1; length <= 20; ++length)
        files.push_back(WriteFile(std::string(length, 'f') + ".txt", "A"));
    TfrmMain& window = StartWithFiles(files);
    std::set<int> rowsShown;
    QObject::connect(window.LBFiles, &QListWidget::currentRowChanged,
                     [&](int row) { rowsShown.insert(row); });
    std::set<QString> statusShown;
    TEventWatch status(*window.lblRes1, QEvent::Resize,
                       [&] { statusShown.insert(FullText(window.lblRes1)); });
    Click(window.btnConvert);

    EXPECT_EQ(window.lblRes1->text(), QStringLiteral("Done"));
    EXPECT_EQ(window.LBFiles->currentRow(), 19);
    EXPECT_EQ(Occurrences(LogText(), "\r\nDone\r\n"), 20);
    // Neither the row nor the name of a file between the first and the last
    // was ever shown.
    for (int row = 1; row < 19; ++row) {
        const std::string converting = "Converting " + files[static_cast<std::size_t>(row)];
        EXPECT_EQ(rowsShown.count(row), 0U) << row;
        EXPECT_EQ(statusShown.count(QString::fromStdString(converting)), 0U) << converting;
    }
}

TEST_F(WindowRepaint, AnEventHandledBetweenFilesFindsTheFileJustConvertedShown) {
    // No paced moment after the first: events are handled only as they are
    // caught up after each file.
    m_PacerClock = [] { return std::int64_t{0}; };
    std::vector<std::string> files;
    for (int index = 0; index < 10; ++index)
        files.push_back(WriteFile("f" + std::to_string(index) + ".txt", std::string(100, 'A')));
    TfrmMain& window = StartWithFiles(files);
    std::vector<std::pair<int, std::string>> seen;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        seen.emplace_back(window.LBFiles->currentRow(), window.lblRes1->text().toStdString());
    });
    sampler.start(0);
    Click(window.btnConvert);
    sampler.stop();

    std::set<int> rows;
    for (const auto& [row, text] : seen) {
        rows.insert(row);
        EXPECT_EQ(text, "Converting " + files[static_cast<std::size_t>(row)]);
    }
    EXPECT_EQ(rows.size(), files.size());
}
