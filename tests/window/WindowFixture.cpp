#include "WindowFixture.h"

#include "Files.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QWindow>

#include <cctype>

// Relies on a shortened label carrying its whole text as tooltip; with no tooltip, the text itself
// is taken as whole.
QString FullText(const QLabel* label) {
    return label->toolTip().isEmpty() ? label->text() : label->toolTip();
}

QString ShownText(const QLabel* label) {
    // Only a label set explicitly to rich text is converted; under Qt's automatic format the text
    // comes back with its markup.
    if (label->textFormat() != Qt::RichText)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

bool TRecordingFileViewer::Show(const std::string& fileName) {
    shown.push_back(fileName);
    return result;
}

void SaveScreenshot(QWidget* widget, const char* name) {
    const QString folder = qEnvironmentVariable("CONVERTOR_SCREENSHOTS");
    if (!folder.isEmpty())
        widget->window()->grab().save(folder + QLatin1Char('/') + QLatin1String(name) +
                                      QStringLiteral(".png"));
}

// Overlapping matches count, since the search resumes one character after the last hit: "aa"
// occurs twice in "aaa". An empty part gives the text's length plus one.
int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Visibility is taken at the moment of the call, so a test can tell an error raised before the
// main window appeared from a later one.
void TRecordingErrorBox::Show(const std::string& message) {
    bool visible = false;
    for (QWidget* widget : QApplication::topLevelWidgets())
        visible = visible || (qobject_cast<TfrmMain*>(widget) != nullptr && widget->isVisible());
    shown.push_back({message, visible});
}

bool TRecordingErrorBox::Ask(const std::string& question) {
    asked.push_back(question);
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::vector<std::string>>
TScriptedOpenDialog::Execute(const std::string& initialDir) {
    // Recorded before the queue is checked, so the folder is known even when the dialog was
    // unexpected.
    initialDirs.push_back(initialDir);
    if (answers.empty()) {
        // Notes the failure without leaving the function, so the window still gets an empty
        // result. A queued empty optional gives the same result without a failure.
        ADD_FAILURE() << "the file-open dialog was not expected";
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<TFolderChoice> TScriptedOpenDialog::ExecuteFolder(const std::string& initialDir,
                                                                const TFolderChoice& last) {
    folderInitialDirs.push_back(initialDir);
    folderLastChoices.push_back(last);
    if (folderAnswers.empty()) {
        ADD_FAILURE() << "the folder dialog was not expected";
        return std::nullopt;
    }
    std::optional<TFolderChoice> answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
}

void WindowTest::WriteTable(const std::string& name, const std::string& content) const {
    MakeDir(TablesDir());
    WriteBytes(TablesDir() + name, content);
}

std::string WindowTest::WriteFile(const std::string& name, const std::string& content) const {
    WriteBytes(m_Dir / name, content);
    return m_Dir / name;
}

// The window gets pointers to the fixture's members. m_Window is declared after them and so
// destroyed first, which keeps them valid for its whole life. Members such as m_Environment or
// m_FileGate must be set before this call.
TfrmMain& WindowTest::Start(const std::string& exeName) {
    TStartup startup;
    startup.exeName = exeName.empty() ? m_Dir / "convertor" : exeName;
    startup.errorBox = &m_ErrorBox;
    startup.openDialog = &m_OpenDialog;
    startup.fileViewer = &m_FileViewer;
    startup.notifier = m_NotifierUsed;
    startup.accessibilityEvents = m_AccessibilityEvents;
    startup.environment = m_Environment;
    startup.pacerClock = m_PacerClock;
    startup.files = m_CommandLineFiles;
    startup.fileGate = m_FileGate;
    // A second Start builds the new window before the old one is destroyed; references to the old
    // one then dangle.
    m_Window = std::make_unique<TfrmMain>(startup);
    return *m_Window;
}

// The table is written before Start, and the answer queued before the click on Add that takes it.
// Row 0 is this table as long as the test has written no other that is listed before it.
TfrmMain& WindowTest::StartWithFiles(const std::vector<std::string>& files) {
    WriteTable("lower.tbl", "Upper A to lower\r\n65=97\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    m_OpenDialog.answers.push_back(files);
    Click(window.btnAdd);
    ClickItem(window.LBTables, 0);
    return window;
}

void WindowTest::AddListedFile() {
    m_OpenDialog.answers.push_back(std::vector<std::string>{WriteFile("listed.txt", "A")});
    Click(m_Window->btnAdd);
}

std::vector<std::string> WindowTest::WriteLongFiles(int count) const {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back(WriteFile(std::to_string(i) + ".bin", std::string(kLongFileSize, 'A')));
    return names;
}

void WindowTest::ShowWindow() {
    m_Window->show();
    m_Window->activateWindow();
    // A failed ASSERT returns from this function only; the calling test runs on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_Window.get()));
}

std::string WindowTest::LogText() const {
    return ReadBytes(m_Window->SessionLog().LogFileName());
}

void WindowTest::ClickItem(QWidget* list, int row) {
    auto* listWidget = qobject_cast<QListWidget*>(list);
    ASSERT_NE(listWidget, nullptr);
    QRect rect = listWidget->visualItemRect(listWidget->item(row));
    // Item rectangles are in viewport coordinates, so the click goes to the viewport, not to the
    // list widget around it.
    QTest::mouseClick(listWidget->viewport(), Qt::LeftButton, {}, rect.center());
}

void WindowTest::Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

bool WindowTest::Drop(QWidget* target, const std::string& uriList) {
    // A top-level widget has no window handle until its native window is created, which showing it
    // does.
    QWindow* window = target->window()->windowHandle();
    if (window == nullptr) {
        ADD_FAILURE() << "the window is not shown";
        return false;
    }
    QMimeData mime;
    mime.setData(QStringLiteral("text/uri-list"), QByteArray::fromStdString(uriList));
    QPointF at = target->mapTo(target->window(), target->rect().center());
    // Sent to the window as the platform sends them: Qt finds the widget
    // under the point that accepts drops, as for a drop from a file manager.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    // A refused drag ends with a leave event instead of a drop, so the window isn't left in the
    // middle of a drag.
    if (!enter.isAccepted() || !move.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(window, &leave);
        return false;
    }
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

std::string WindowTest::FileUrl(const std::string& name) {
    std::string url = "file://";
    const char* hex = "0123456789ABCDEF";
    for (char c : name) {
        // A negative char would be undefined behaviour in isalnum and a wrong index into the hex
        // digits.
        auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 && byte < 0x80)
            url += c;
        else if (c == '/' || c == '.' || c == '_' || c == '-')
            url += c;
        else
            url += {'%', hex[byte >> 4], hex[byte & 15]};
    }
    return url;
}
