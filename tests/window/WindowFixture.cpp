#include "WindowFixture.h"

#include "Files.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

void TRecordingErrorBox::Show(const std::string& message) {
    bool visible = false;
    for (QWidget* widget : QApplication::topLevelWidgets())
        visible = visible || (qobject_cast<TfrmMain*>(widget) != nullptr && widget->isVisible());
    shown.push_back({message, visible});
}

std::optional<std::vector<std::string>>
TScriptedOpenDialog::Execute(const std::string& initialDir) {
    initialDirs.push_back(initialDir);
    if (answers.empty()) {
        ADD_FAILURE() << "the file-open dialog was not expected";
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> answer = answers.front();
    answers.pop_front();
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

TfrmMain& WindowTest::Start(const std::string& exeName) {
    TStartup startup;
    startup.ExeName = exeName.empty() ? m_Dir / "convertor" : exeName;
    startup.ErrorBox = &m_ErrorBox;
    startup.OpenDialog = &m_OpenDialog;
    startup.Environment = m_Environment;
    m_Window = std::make_unique<TfrmMain>(startup);
    return *m_Window;
}

TfrmMain& WindowTest::StartWithFiles(const std::vector<std::string>& files) {
    WriteTable("lower.tbl", "Upper A to lower\r\n65=97\r\n");
    TfrmMain& window = Start();
    ShowWindow();
    m_OpenDialog.answers.push_back(files);
    Click(window.btnAdd);
    ClickItem(window.LBTables, 0);
    return window;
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
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_Window.get()));
}

std::string WindowTest::LogText() const {
    return ReadBytes(m_Window->SessionLog().LogFileName());
}

void WindowTest::ClickItem(QWidget* list, int row) {
    auto* listWidget = qobject_cast<QListWidget*>(list);
    ASSERT_NE(listWidget, nullptr);
    QRect rect = listWidget->visualItemRect(listWidget->item(row));
    QTest::mouseClick(listWidget->viewport(), Qt::LeftButton, {}, rect.center());
}

void WindowTest::Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}
