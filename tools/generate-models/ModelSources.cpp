// Translated manual pages where Debian packages them, or else fortune
// cookies; a spelling dictionary's word list for the languages it has no
// prose of. The translations of programs' messages (.mo files) are left for
// the evaluation in bench/, so that no model is judged on text it was made
// from.
#include "ModelSources.h"

#include "PackageFiles.h"
#include "RoffText.h"
#include "TrainModel.h"
#include "WordListProse.h"
#include "charsets/Iconv.h"
#include "charsets/Utf8Text.h"

#include <zlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// How much text a model is made from: enough for the pairs of 80 letters
// to settle (more changes no cost by more than a unit or two), and little
// enough that the generator runs in seconds.
constexpr std::size_t kTrainingCharacters = 400000;

std::string ReadGzipFile(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr)
        throw std::runtime_error("cannot open " + path);
    std::string data;
    char buffer[65536];
    int read = 0;
    while ((read = gzread(file, buffer, sizeof buffer)) > 0)
        data.append(buffer, static_cast<std::size_t>(read));
    const bool failed = read < 0;
    gzclose(file);
    if (failed)
        throw std::runtime_error("cannot read " + path);
    return data;
}

std::string ReadPlainFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream data;
    data << file.rdbuf();
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return data.str();
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The text of those of `files` under `folder` that `wanted` takes, each as
// `text` makes it of the file, in their sorted order, up to the training
// size; files whose text is no UTF-8 are left out.
template <class Wanted, class Text>
std::u32string FilesText(const std::vector<std::string>& files, const std::string& folder,
                         Wanted wanted, Text text, int& filesRead) {
    std::u32string all;
    for (const std::string& file : files) {
        if (file.rfind(folder, 0) != 0 || !wanted(file))
            continue;
        const std::optional<std::u32string> decoded = DecodeUtf8(text(file));
        if (!decoded)
            continue;
        all += *decoded;
        ++filesRead;
        if (all.size() >= kTrainingCharacters)
            break;
    }
    return all;
}

// The text of the manual pages of `files`.
std::u32string ManualPagesText(const std::vector<std::string>& files, int& pagesRead) {
    return FilesText(
        files, "/usr/share/man/", [](const std::string& file) { return EndsWith(file, ".gz"); },
        [](const std::string& file) { return RoffText(ReadGzipFile(file)); }, pagesRead);
}

// The text of the fortune files of `files` (each saying ends in a line
// "%", which scores as no word), without the index files beside them.
std::u32string FortunesText(const std::vector<std::string>& files, int& filesRead) {
    return FilesText(
        files, "/usr/share/games/fortunes/",
        [](const std::string& file) { return !EndsWith(file, ".dat"); }, ReadPlainFile, filesRead);
}

// The charset of a hunspell dictionary, from the "SET" line of its affix file.
std::string DictionaryCharset(const std::string& dicFile) {
    std::ifstream affixes(dicFile.substr(0, dicFile.size() - 4) + ".aff");
    std::string line;
    while (std::getline(affixes, line))
        if (line.rfind("SET", 0) == 0 && line.size() > 3 && (line[3] == ' ' || line[3] == '\t')) {
            const std::size_t first = line.find_first_not_of(" \t", 3);
            const std::size_t last = line.find_last_not_of(" \t\r");
            if (first != std::string::npos)
                return line.substr(first, last + 1 - first);
        }
    return "ISO-8859-1"; // hunspell's own default
}

// A stand-in for prose made of the words of the first dictionary of
// `files`.
std::u32string WordListText(const std::vector<std::string>& files) {
    std::string dicFile;
    for (const std::string& file : files)
        if (EndsWith(file, ".dic")) {
            dicFile = file;
            break;
        }
    if (dicFile.empty())
        throw std::runtime_error("no dictionary (.dic) in the package");
    TIconv toUtf8(DictionaryCharset(dicFile), "UTF-8");
    std::istringstream lines(ReadPlainFile(dicFile));
    std::vector<std::u32string> words;
    std::string line;
    std::getline(lines, line); // the count of words
    while (std::getline(lines, line)) {
        const std::string word = line.substr(0, line.find_first_of("/\t \r"));
        const TIconvResult converted = toUtf8.Convert(word);
        if (word.empty() || converted.outcome != TIconvOutcome::Converted)
            continue;
        if (const std::optional<std::u32string> decoded = DecodeUtf8(converted.output))
            words.push_back(*decoded);
    }
    return WordListProse(words, kTrainingCharacters);
}

} // namespace

std::vector<TModelSource> ModelSources() {
    const TSourceKind pages = TSourceKind::ManualPages;
    const TSourceKind sayings = TSourceKind::Fortunes;
    const TSourceKind words = TSourceKind::WordList;
    return {
        {"ar", "Arabic", "hunspell-ar", words},        {"bg", "Bulgarian", "fortunes-bg", sayings},
        {"cs", "Czech", "manpages-cs", pages},         {"da", "Danish", "manpages-da", pages},
        {"de", "German", "manpages-de", pages},        {"el", "Greek", "manpages-el", pages},
        {"en", "English", "manpages", pages},          {"es", "Spanish", "manpages-es", pages},
        {"et", "Estonian", "myspell-et", words},       {"fi", "Finnish", "manpages-fi", pages},
        {"fr", "French", "manpages-fr", pages},        {"he", "Hebrew", "hunspell-he", words},
        {"hr", "Croatian", "hunspell-hr", words},      {"hu", "Hungarian", "manpages-hu", pages},
        {"it", "Italian", "manpages-it", pages},       {"lt", "Lithuanian", "hunspell-lt", words},
        {"lv", "Latvian", "hunspell-lv", words},       {"nb", "Norwegian", "manpages-nb", pages},
        {"nl", "Dutch", "manpages-nl", pages},         {"pl", "Polish", "manpages-pl", pages},
        {"pt", "Portuguese", "manpages-pt-br", pages}, {"ro", "Romanian", "manpages-ro", pages},
        {"ru", "Russian", "manpages-ru", pages},       {"sk", "Slovak", "hunspell-sk", words},
        {"sl", "Slovenian", "hunspell-sl", words},     {"sv", "Swedish", "manpages-sv", pages},
        {"tr", "Turkish", "manpages-tr", pages},       {"uk", "Ukrainian", "manpages-uk", pages},
    };
}

TLanguageModel GenerateModel(const TModelSource& source) {
    const std::string version = InstalledVersion(source.package);
    if (version.empty())
        throw std::runtime_error("package " + source.package +
                                 " is not installed (scripts/install-deps.sh installs it)");
    const std::vector<std::string> files = PackageFiles(source.package);
    std::u32string text;
    std::string sources = source.package + " " + version;
    if (source.kind == TSourceKind::ManualPages) {
        int pagesRead = 0;
        text = ManualPagesText(files, pagesRead);
        sources += ", " + std::to_string(pagesRead) + " manual pages";
    } else if (source.kind == TSourceKind::Fortunes) {
        int filesRead = 0;
        text = FortunesText(files, filesRead);
        sources += ", " + std::to_string(filesRead) + " fortune files";
    } else {
        text = WordListText(files);
        sources += ", word list";
    }
    if (text.empty())
        throw std::runtime_error("package " + source.package + " holds no text");
    return TrainModel(source.code, source.name, sources, text);
}

std::string ModelFileName(const std::string& code) {
    return code + ".model";
}
