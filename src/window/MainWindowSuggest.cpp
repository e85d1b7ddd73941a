// "Suggest a table" (Ctrl+G, the table list's context menu): every table of
// the tables folder ranked by how its output of the selected file reads,
// worked off the window's thread. Each table's score stands beside its name
// in the table list, the best one's in bold; the verdict goes under the
// description, and the ranked tables into a menu whose choice chooses the
// table, as a click on it would; the user still makes the choice.
#include "window/ListBoxes.h"
#include "window/MainWindow.h"

#include "batch/ErrorReason.h"
#include "charsets/CharsetDetector.h"
#include "charsets/TableRank.h"
#include "runtime/WholeFile.h"
#include "session/TableFiles.h"

#include <QFont>
#include <QListWidgetItem>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>

#include <algorithm>

namespace {

// As much of the file as --detect reads.
constexpr std::size_t kSuggestionSample = 64 * 1024;

struct TSuggestion {
    // Why the file gave no ranking; empty when it did.
    std::string problem;
    // The tables and the file as it is, best first.
    std::vector<TTableRank> ranks;
};

// Runs off the window's thread: reads the file's start and every table.
TSuggestion RankTablesFor(const std::string& file, const std::string& tablesDir) {
    TSuggestion suggestion;
    std::string sample;
    try {
        sample = ReadFileStart(file, kSuggestionSample, -1);
    } catch (const std::exception& error) {
        suggestion.problem = "Cannot read " + file + ": " + ErrorReason(error);
        return suggestion;
    }
    std::vector<TRankedTable> tables;
    for (const std::string& name : TableNames(tablesDir)) {
        const std::string path = tablesDir + name;
        if (std::optional<TRankedTable> table =
                LoadRankedTable(name, path, TableDescriptionOrEmpty(path)))
            tables.push_back(std::move(*table));
    }
    suggestion.ranks = RankTables(SystemCharsetDetector(), sample, tables);
    return suggestion;
}

// "Russian (KOI8-R), 87", or "no text".
std::string ReadingText(const TTableRank& rank) {
    if (rank.detection.answers.empty())
        return "no text";
    const TTextAnswer& best = rank.detection.answers.front();
    return best.language + " (" + CharsetsText(best) + "), " + std::to_string(rank.Score());
}

std::string WithoutTableEnding(const std::string& name) {
    const std::string ending = ".tbl";
    if (name.size() > ending.size() &&
        name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
        return name.substr(0, name.size() - ending.size());
    return name;
}

// What the suggestion says under the description.
std::string SuggestionText(const TSuggestion& suggestion) {
    if (!suggestion.problem.empty())
        return suggestion.problem;
    std::vector<const TTableRank*> tables;
    for (const TTableRank& rank : suggestion.ranks) {
        if (rank.name != kNoTableName)
            tables.push_back(&rank);
        else if (rank.detection.kind == TSampleKind::Empty)
            return "The file is empty: no table to suggest";
        else if (rank.detection.kind == TSampleKind::NotText)
            return "The file does not look like text: no table to suggest";
    }
    if (tables.empty())
        return "No table to suggest: the tables folder holds none that loads";
    if (tables.front()->detection.answers.empty())
        return "No table makes text of this file";
    std::string text = "Suggested table: " + WithoutTableEnding(tables.front()->name) +
                       "\nOutput reads as " + ReadingText(*tables.front());
    if (tables.size() > 1)
        text += "; next best " + WithoutTableEnding(tables[1]->name) + ", " +
                std::to_string(tables[1]->Score());
    // The file as it is reads better than any table makes it, or as well
    // in a charset more tables convert into: it may need none.
    const TTableRank& best = suggestion.ranks.front();
    if (best.name == kNoTableName)
        text += "\nAs it is, the file reads as " + ReadingText(best) + ": it may need no table";
    return text;
}

} // namespace

void TfrmMain::ConnectSuggestion() {
    auto* suggestKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    connect(suggestKey, &QShortcut::activated, this,
            [this] { ShowErrors(*m_ErrorBox, [this] { SuggestTableClick(); }); });
}

void TfrmMain::SuggestTableClick() {
    // The table list cannot change under a run.
    if (m_BatchRun->Running() || m_NoTables)
        return;
    if (LBFiles->count() == 0) {
        Memo1->appendPlainText(tr("Put a file on the list to have a table suggested for it"));
        return;
    }
    const int row = LBFiles->currentRow() >= 0 ? LBFiles->currentRow() : 0;
    const std::string file = FileAt(row);
    const std::string tablesDir = m_Settings.TablesDir;
    const std::optional<TSuggestion> suggestion = m_FileWork.Run<TSuggestion>(
        file, [file, tablesDir] { return RankTablesFor(file, tablesDir); });
    if (!suggestion)
        return;
    Memo1->appendPlainText(QString::fromStdString(SuggestionText(*suggestion)));
    Memo1->show();
    MarkSuggestion(suggestion->ranks, file);
    ShowSuggestionMenu(suggestion->ranks);
}

void TfrmMain::MarkSuggestion(const std::vector<TTableRank>& ranks, const std::string& file) {
    std::string best;
    for (const TTableRank& rank : ranks)
        if (rank.name != kNoTableName) {
            if (!rank.detection.answers.empty())
                best = rank.name;
            break;
        }
    for (int row = 0; row < LBTables->count(); ++row) {
        QListWidgetItem* item = LBTables->item(row);
        const std::string name = ItemName(*LBTables, row);
        const auto rank = std::find_if(ranks.begin(), ranks.end(),
                                       [&](const TTableRank& r) { return r.name == name; });
        QFont font = item->font();
        font.setBold(name == best);
        item->setFont(font);
        if (rank == ranks.end()) {
            SetItemScore(*LBTables, row, {}, {});
            continue;
        }
        const QString reading = QString::fromStdString(ReadingText(*rank));
        SetItemScore(
            *LBTables, row, QString::number(rank->Score()),
            name == best
                ? tr("Suggested for %1: output reads as %2").arg(DisplayText(file), reading)
                : tr("For %1: output reads as %2").arg(DisplayText(file), reading));
    }
}

void TfrmMain::ShowSuggestionMenu(const std::vector<TTableRank>& ranks) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnuSuggestion"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const TTableRank& rank : ranks) {
        if (rank.name == kNoTableName || rank.detection.answers.empty())
            continue;
        const QString text =
            DisplayText(rank.name) + QLatin1Char('\t') + QString::fromStdString(ReadingText(rank));
        QAction* action = menu->addAction(text);
        connect(action, &QAction::triggered, this, [this, name = rank.name] {
            // The list may have changed while the menu was open.
            const std::vector<std::string> names = ItemNames(*LBTables);
            const auto found = std::find(names.begin(), names.end(), name);
            if (found != names.end() && !m_BatchRun->Running())
                LBTables->ChooseRow(static_cast<int>(found - names.begin()));
        });
    }
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    menu->setActiveAction(menu->actions().front());
    menu->popup(LBTables->mapToGlobal(QPoint(0, 0)));
}
