// A window started in a temporary program folder, with the error box and the
// file-open dialog replaced by stand-ins that record and answer.
#pragma once

#include "window/ErrorBox.h"
#include "window/ListBoxes.h"
#include "window/MainWindow.h"
#include "window/OpenDialog.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QWidget;

/// Records each error shown, and whether the window was visible then; and
/// each question asked, answering it with the next of `answers`, or with
/// the default button (No) when none is left.
class TRecordingErrorBox : public IErrorBox {
public:
    struct TShown {
        std::string message;
        bool windowVisible;
    };
    std::vector<TShown> shown;
    std::vector<std::string> asked;
    std::deque<bool> answers;

    void Show(const std::string& message) override;
    bool Ask(const std::string& question) override;
};

/// Answers each Execute with the next answer given, and each ExecuteFolder
/// with the next folder answer, recording their folders.
class TScriptedOpenDialog : public TOpenDialog {
public:
    std::deque<std::optional<std::vector<std::string>>> answers;
    std::vector<std::string> initialDirs;
    std::deque<std::optional<TFolderChoice>> folderAnswers;
    std::vector<std::string> folderInitialDirs;
    std::vector<TFolderChoice> folderLastChoices;

    std::optional<std::vector<std::string>> Execute(const std::string& initialDir) override;
    std::optional<TFolderChoice> ExecuteFolder(const std::string& initialDir,
                                               const TFolderChoice& last) override;
};

/// Records each file it is asked to show, and answers `result`.
class TRecordingFileViewer : public IFileViewer {
public:
    std::vector<std::string> shown;
    bool result = true;

    bool Show(const std::string& fileName) override;
};

/// Records each notification instead of showing it.
class TRecordingNotifier : public IDesktopNotifier {
public:
    struct TNotification {
        QString summary;
        QString body;
    };
    std::vector<TNotification> shown;

    void Notify(const QString& summary, const QString& body) override {
        shown.push_back({summary, body});
    }
};

/// The whole text of `label`, also when it is cut to fit the window.
QString FullText(const QLabel* label);

/// The text `label` shows, as plain text also where it holds a link.
QString ShownText(const QLabel* label);

/// With CONVERTOR_SCREENSHOTS naming a folder, saves a picture of the
/// window of `widget` there as `name`.png, for a person to look at;
/// without it, does nothing.
void SaveScreenshot(QWidget* widget, const char* name);

/// How often `part` occurs in `text`.
int Occurrences(const std::string& text, const std::string& part);

/// The size of each file of WindowTest::WriteLongFiles.
inline constexpr std::size_t kLongFileSize = 4 << 20;

class WindowTest : public testing::Test {
protected:
    /// The program folder, ending with "/".
    const std::string& ProgramDir() const { return m_Dir.Path(); }
    /// The default tables folder, made before the window starts.
    std::string TablesDir() const { return m_Dir / "Tables/"; }
    /// Writes a table `name` with `content` into the tables folder.
    void WriteTable(const std::string& name, const std::string& content) const;
    /// Writes `content` to the file `name` of the program folder; its full name.
    std::string WriteFile(const std::string& name, const std::string& content) const;

    /// Creates the window for the executable `exeName` (default: "convertor"
    /// in the program folder).
    TfrmMain& Start(const std::string& exeName = {});
    /// Starts and shows the window with the table "lower.tbl" (which maps
    /// "A" to "a") chosen and `files` on the list of files.
    TfrmMain& StartWithFiles(const std::vector<std::string>& files);
    /// Puts a file on the list through Add file, so that a table choice
    /// can enable Run batch.
    void AddListedFile();
    /// Writes `count` files of 4 MiB of "A", long enough to click during
    /// their conversion; their full names.
    std::vector<std::string> WriteLongFiles(int count) const;
    /// Shows the window as the program does, and waits until it is active.
    void ShowWindow();
    /// The session log's whole text.
    std::string LogText() const;
    /// Clicks the item at `row` of `list`.
    static void ClickItem(QWidget* list, int row);
    /// Clicks `widget` with the left mouse button.
    static void Click(QWidget* widget);
    /// Drags the text/uri-list `uriList` from outside over the centre of
    /// `target` and drops it there, through the window's own routing of
    /// drag events; true when the drop was accepted.
    static bool Drop(QWidget* target, const std::string& uriList);
    /// The URL of the local file `name` in a uri-list, each byte that is no
    /// plain ASCII letter, digit or "/._-" percent-encoded.
    static std::string FileUrl(const std::string& name);

    TTempDir m_Dir;
    TRecordingErrorBox m_ErrorBox;
    TScriptedOpenDialog m_OpenDialog;
    TRecordingFileViewer m_FileViewer;
    TRecordingNotifier m_Notifier;
    /// What Start gives the window to tell a screen reader through; empty
    /// for Qt's accessibility.
    std::function<void(QAccessibleEvent& event)> m_AccessibilityEvents;
    /// The notifier that Start gives the window: m_Notifier unless a test
    /// sets another.
    IDesktopNotifier* m_NotifierUsed = &m_Notifier;
    /// The user's folders that Start gives the window; none by default.
    TUserEnvironment m_Environment;
    /// The clock that Start gives the window's event pacing; empty for the
    /// steady clock.
    std::function<std::int64_t()> m_PacerClock;
    /// The gate that Start gives the window's file operations; empty for
    /// none.
    TFileWork::TGate m_FileGate;
    /// The files that Start names on the window's command line; none by default.
    std::vector<std::string> m_CommandLineFiles;
    std::unique_ptr<TfrmMain> m_Window;
};
