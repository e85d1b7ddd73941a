// Times adding 10,000 file names to the list of files, the way Add file and a
// drop do it (one sort of the batch, one merge into the list), onto an empty
// list and onto a full one, beside a peer that only decodes and sorts the same
// names (the least any way of listing them can cost). Target: 10,000 names in
// under 0.3 s. With --former it also times the former way (a scan for the
// name and a sorted insertion of each, decoding at every comparison), which
// takes minutes. With --tree N it also times Add folder on a tree of N files
// (target: 100,000 in under 1 s): the walk, the skip of earlier outputs and
// the sort (FindFolderFiles), then the merge into an empty list, beside the
// same walk with only a decode and sort of its names.
//
//   QT_QPA_PLATFORM=offscreen list_add_bench [--runs N] [--names N] [--former]
//                                            [--tree N [--dir FOLDER]]
#include "FileTree.h"

#include "batch/FolderFiles.h"
#include "window/ListBoxes.h"

#include <QApplication>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// The names a dialog returns for a folder of files: one folder, names of
// mixed case in no order.
std::vector<std::string> RandomNames(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> letter(0, 51);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        std::string name = "/home/user/Documents/exports/";
        for (int j = 0; j < 12; ++j) {
            int value = letter(random);
            name += static_cast<char>(value < 26 ? 'a' + value : 'A' + value - 26);
        }
        names.push_back(name + ".txt");
    }
    return names;
}

// The former way, kept here as the peer: one name at a time.
void AddOneByOne(QListWidget& list, const std::vector<std::string>& names) {
    auto text = [](const std::string& name) {
        return QFile::decodeName(QByteArray::fromStdString(name));
    };
    for (const std::string& name : names) {
        bool listed = false;
        for (int row = 0; row < list.count() && !listed; ++row)
            listed = ItemName(list, row) == name;
        if (listed)
            continue;
        int low = 0;
        int high = list.count();
        while (low < high) {
            int middle = low + (high - low) / 2;
            QString one = text(name);
            QString other = text(ItemName(list, middle));
            int order = one.compare(other, Qt::CaseInsensitive);
            if (order == 0)
                order = one.compare(other, Qt::CaseSensitive);
            if (order < 0)
                high = middle;
            else
                low = middle + 1;
        }
        auto* item = new QListWidgetItem(text(name));
        item->setData(Qt::UserRole, QByteArray::fromStdString(name));
        list.insertItem(low, item);
    }
}

// The peer: the names decoded and sorted as the list orders them, no list.
void SortOnly(QListWidget&, const std::vector<std::string>& names) {
    std::vector<std::pair<QString, std::string>> texts;
    for (const std::string& name : names)
        texts.emplace_back(QFile::decodeName(QByteArray::fromStdString(name)), name);
    std::sort(texts.begin(), texts.end(), [](const auto& one, const auto& other) {
        if (int order = one.first.compare(other.first, Qt::CaseInsensitive); order != 0)
            return order < 0;
        return one.second < other.second;
    });
}

using TAdd = std::function<void(QListWidget&, const std::vector<std::string>&)>;

// Seconds to add `first` to an empty shown list, then `second` onto it.
std::pair<double, double> TimeAdds(const TAdd& add, const std::vector<std::string>& first,
                                   const std::vector<std::string>& second) {
    TListBox list(nullptr, 16);
    list.resize(609, 257);
    list.show();
    QApplication::processEvents();
    auto time = [&](const std::vector<std::string>& names) {
        auto start = std::chrono::steady_clock::now();
        add(list, names);
        // The view lays the items out before it paints: part of the cost.
        QApplication::processEvents();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double onEmpty = time(first);
    double onFull = time(second);
    return {onEmpty, onFull};
}

// Seconds to add the files of the tree `root` to an empty shown list by
// `add`, and the number of items it ends with.
std::pair<double, int> TimeTreeAdd(const TAdd& add, const std::string& root) {
    TListBox list(nullptr, 16);
    list.resize(609, 257);
    list.show();
    QApplication::processEvents();
    auto start = std::chrono::steady_clock::now();
    add(list, FindFolderFiles(root, {}).files);
    QApplication::processEvents();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            list.count()};
}

void TimeTree(int files, const std::string& dir, int runs) {
    const std::string root = dir + "/list-add-bench-tree";
    RemoveFileTree(root);
    MakeFileTree(root, files);
    double added = 1e9;
    double sorted = 1e9;
    for (int run = 0; run < runs; ++run) {
        auto [seconds, count] = TimeTreeAdd(AddSortedNames, root);
        if (count != files)
            std::fprintf(stderr, "the list holds %d files, not %d\n", count, files);
        added = std::min(added, seconds);
        sorted = std::min(sorted, TimeTreeAdd(SortOnly, root).first);
    }
    RemoveFileTree(root);
    std::printf("adding a tree of %d files (seconds, best of %d):\n", files, runs);
    std::printf("  %-28s %10.3f   (target under 1)\n", "walk, sort, merge", added);
    std::printf("  %-28s %10.3f\n", "peer: walk, decode and sort", sorted);
    std::printf("  the list costs %.1fx the peer\n", added / sorted);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    int runs = 5;
    int count = 10'000;
    bool former = false;
    int treeFiles = 0;
    std::string dir = "/tmp";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--former") == 0)
            former = true;
        else if (std::strcmp(argv[i], "--tree") == 0 && i + 1 < argc)
            treeFiles = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--dir") == 0 && i + 1 < argc)
            dir = argv[++i];
        else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--names") == 0 && i + 1 < argc)
            count = std::atoi(argv[++i]);
    }
    const std::vector<std::string> first = RandomNames(count, 1);
    const std::vector<std::string> second = RandomNames(count, 2);

    std::printf("adding %d names to an empty list, then %d more onto it (seconds):\n", count,
                count);
    std::printf("  %-28s %10s %10s\n", "", "empty", "full");
    // Interleaved run by run, so that a busy machine weighs on both alike.
    std::pair<double, double> merged{1e9, 1e9};
    std::pair<double, double> sorted{1e9, 1e9};
    for (int run = 0; run < runs; ++run) {
        auto [onEmpty, onFull] = TimeAdds(AddSortedNames, first, second);
        merged = {std::min(merged.first, onEmpty), std::min(merged.second, onFull)};
        auto [sortEmpty, sortFull] = TimeAdds(SortOnly, first, second);
        sorted = {std::min(sorted.first, sortEmpty), std::min(sorted.second, sortFull)};
    }
    std::printf("  %-28s %10.3f %10.3f   (best of %d; target under 0.3)\n", "one sort, one merge",
                merged.first, merged.second, runs);
    std::printf("  %-28s %10.3f %10.3f   (best of %d)\n", "peer: decode and sort only",
                sorted.first, sorted.second, runs);
    std::printf("  the list costs %.1fx the sort onto an empty list, %.1fx onto a full one\n",
                merged.first / sorted.first, merged.second / sorted.second);
    if (former) {
        auto [oldEmpty, oldFull] = TimeAdds(AddOneByOne, first, second);
        std::printf("  %-28s %10.3f %10.3f   (one run)\n", "former: one name at a time", oldEmpty,
                    oldFull);
        std::printf("  speed-up: %.0fx onto an empty list, %.0fx onto a full one\n",
                    oldEmpty / merged.first, oldFull / merged.second);
    }
    if (treeFiles > 0)
        TimeTree(treeFiles, dir, runs);
    return 0;
}
