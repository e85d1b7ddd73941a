// The table dialog: "New table..." makes a table for a pair of charsets and
// saves it into the tables folder; "Show table" shows any table read-only.
// Both draw the mapping as a 16 x 16 grid of bytes.
#pragma once

#include "charsets/MadeTable.h"
#include "engine/TableCheck.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

/// What a cell of the grid shows about its byte; held in the cell's
/// kCellKindRole as its int.
enum class TCellKind { Same, Changed, NoCounterpart };

/// The item data role of a grid cell that holds its TCellKind.
inline constexpr int kCellKindRole = Qt::UserRole + 1;

class TFileWork;

class TTableDialog : public QDialog {
    Q_OBJECT

public:
    /// "New table...": two filterable lists of charsets, the file name and
    /// the grid; Save writes the table into the folder prefix `tablesDir`,
    /// through `fileWork` when given, else on the window's thread.
    TTableDialog(QWidget* parent, const std::string& tablesDir, TFileWork* fileWork = nullptr);
    /// "Show table": the grid of the table `tableName` as `check` found it,
    /// with the checker's findings beside it.
    TTableDialog(QWidget* parent, const std::string& tableName, const TTableCheck& check);

    /// In the "Show table" form of a table from outside the tables folder
    /// (opened from a file manager): adds "Copy to tables folder", which
    /// copies the file `path` into the folder prefix `tablesDir` under its
    /// own name, never over an existing file, through `fileWork` when
    /// given, else on the window's thread.
    void OfferCopy(const std::string& path, const std::string& tablesDir, TFileWork* fileWork);

    /// Runs once Save has written the table, or the copy is made, with its
    /// file name.
    std::function<void(const std::string& fileName)> onSaved;

    // The components; the charset lists, the file name and Save are null
    // in the read-only form.
    QLineEdit* edFromFilter = nullptr;
    QListWidget* LBFrom = nullptr;
    QLineEdit* edToFilter = nullptr;
    QListWidget* LBTo = nullptr;
    QLineEdit* edFileName = nullptr;
    QTableWidget* gridMap = nullptr;
    QLabel* lblDescription = nullptr;
    QPlainTextEdit* memoFindings = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    /// Down in a charset's filter goes into its list, choosing its first
    /// match; Enter chooses the filter's only match.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static std::vector<int> VisibleRows(const QListWidget* list);
    void EnterList(QListWidget* list);
    void CreateGrid();
    QListWidget* NewCharsetList(const char* name, QLineEdit*& filter);
    void ChooseCharsets();
    void ShowMapping(const std::array<std::uint8_t, 256>& targets,
                     const std::array<TCellKind, 256>& kinds);
    void Save();
    void Copy(const std::string& path);

    std::string m_TablesDir;
    TFileWork* m_FileWork = nullptr;
    std::optional<TMadeTable> m_Table;
    bool m_NameEdited = false;
    QHBoxLayout* m_Buttons = nullptr;
};
