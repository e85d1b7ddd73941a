// The charset detection measured: its accuracy on held-out text of every
// language it knows, encoded into each of the language's legacy charsets,
// beside uchardet (the detector that Debian packages as a C library) on the
// same samples; the ranking of tables; and the time both take.
//
// The held-out text is the translations of programs' messages (.mo files
// under /usr/share/locale), which no model was made from: the models come
// from manual pages and word lists. English is the messages' own text (the
// msgids). A reading is right when its charset decodes the sample to the
// same text as the true charset.
#include "charsets/CharsetDetector.h"
#include "charsets/MadeTable.h"
#include "charsets/ShippedModels.h"
#include "charsets/TableRank.h"
#include "charsets/TableTarget.h"
#include "charsets/TextCharacters.h"
#include "charsets/Utf8Text.h"
#include "engine/ConversionTable.h"

#include <uchardet/uchardet.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The unit of the evaluation: main encodes the held-out text of each language here into each of
// these charsets, so the two lists are crossed. Greek, with one language and three charsets, gives
// three sets of samples.
struct TFamily {
    const char* name;
    // They serve twice: as the folder name under /usr/share/locale and as the key that
    // LanguageName looks up among the models.
    std::vector<std::string> languages; // codes of the models
    // Names as DecodeCharset takes them. Main skips the samples of a charset that has no decoding
    // here.
    std::vector<std::string> charsets;
    // The charset that the family's tables convert into.
    std::string target;
};

// A family's target has to be spelled as it is in its charset list, because main compares the two
// strings to leave out a table from the target into itself.
const std::vector<TFamily> kFamilies = {
    {"Western",
     {"en", "de", "fr", "es", "it", "pt", "nl", "da", "sv", "nb", "fi"},
     {"CP1252", "ISO-8859-1", "ISO-8859-15", "CP850", "CP437", "MACINTOSH", "IBM037", "IBM500",
      "IBM1047"},
     "ISO-8859-1"},
    {"Central European",
     {"pl", "cs", "sk", "hu", "ro", "sl", "hr"},
     {"CP1250", "ISO-8859-2", "CP852"},
     "CP1250"},
    {"Cyrillic",
     {"ru", "uk", "bg"},
     {"CP1251", "KOI8-R", "KOI8-U", "CP866", "ISO-8859-5", "MAC-CYRILLIC"},
     // Not KOI8-R, which lacks Ukrainian's і, ї, є and ґ: no table into it
     // converts Ukrainian text rightly, and the file as it is reads better.
     "KOI8-U"},
    {"Greek", {"el"}, {"CP1253", "ISO-8859-7", "CP737"}, "CP1253"},
    {"Turkish", {"tr"}, {"CP1254", "ISO-8859-9", "CP857"}, "CP1254"},
    {"Baltic", {"lt", "lv", "et"}, {"CP1257", "ISO-8859-13", "CP775"}, "CP1257"},
    {"Hebrew", {"he"}, {"CP1255", "ISO-8859-8", "CP862"}, "CP1255"},
    {"Arabic", {"ar"}, {"CP1256", "ISO-8859-6", "CP864"}, "CP1256"},
};

// Reading stops after the file that reaches this count, so a text may be longer. The samples take
// at most 8 * 4096 = 32768 bytes at one byte a character, which leaves room for the characters
// that Encode drops.
constexpr std::size_t kHeldOutCharacters = 60000;

// A file that cannot be opened reads as empty, which MessageText then turns into no text.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream data;
    data << file.rdbuf();
    return data.str();
}

std::string FirstLine(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string line;
    std::getline(file, line);
    // The file is opened as binary, so a CR LF line end leaves its CR here; without this it would
    // reach TableTarget as part of the line.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// The 32-bit little-endian number at `at`, or 0 when fewer than four bytes are left, so callers
// need no bounds check before reading a field. The bytes DE 12 04 95 give 0x950412de.
std::uint32_t Word(const std::string& data, std::size_t at) {
    if (at + 4 > data.size())
        return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data() + at);
    // The bytes must be unsigned, or one from 0x80 up would extend its sign over the others. The
    // last is widened before its shift because a 24-bit shift could reach the sign bit of an int.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t(bytes[3]) << 24;
}

// The translations (or, with `originals`, the original texts) of a .mo file,
// one a line.
std::string MessageText(const std::string& data, bool originals) {
    // The magic number of a .mo file as a little-endian reader sees it. A big-endian catalogue, or
    // a file under four bytes long, does not match and yields no text.
    if (Word(data, 0) != 0x950412de)
        return "";
    // The header holds the number of strings at byte 8, and the offsets of the table of originals
    // at 12 and of translations at 16. A table entry is 8 bytes: a length, then an offset from the
    // start of the file.
    const std::uint32_t count = Word(data, 8);
    const std::uint32_t table = Word(data, originals ? 12 : 16);
    std::string text;
    for (std::uint32_t i = 1; i < count; ++i) { // entry 0 is the header
        const std::uint32_t length = Word(data, table + 8 * i);
        const std::uint32_t offset = Word(data, table + 8 * i + 4);
        // The sum is made in size_t so that two large 32-bit values do not wrap to a small one
        // where size_t is wider. An entry that runs past the end stops the reading, and the
        // messages gathered so far are kept.
        if (std::size_t(offset) + length > data.size())
            break;
        std::string message = data.substr(offset, length);
        // Plural forms are stored in one string with NUL bytes between them, and the length covers
        // them all; here each form becomes a line of its own.
        std::replace(message.begin(), message.end(), '\0', '\n');
        text += message + "\n";
    }
    return text;
}

// The held-out text of the language `code`, and how many .mo files it came from.
std::u32string HeldOutText(const std::string& code, int& files) {
    // English is the language of the originals, so it needs no catalogue of its own: the msgids
    // are taken from the German ones.
    const bool english = code == "en";
    const std::filesystem::path folder =
        std::filesystem::path("/usr/share/locale") / (english ? "de" : code) / "LC_MESSAGES";
    std::vector<std::filesystem::path> paths;
    // A language with no folder here gives an empty text, and so no samples, rather than an
    // exception from the iterator.
    if (std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".mo")
                paths.push_back(entry.path());
    // A directory is listed in no set order. As reading stops once there is enough text, sorting
    // is what makes repeated runs on the same files use the same messages.
    std::sort(paths.begin(), paths.end());
    std::u32string text;
    for (const auto& path : paths) {
        const std::optional<std::u32string> messages =
            DecodeUtf8(MessageText(ReadFile(path), english));
        // A catalogue that does not decode as UTF-8 is passed over whole and not counted.
        if (!messages)
            continue;
        text += *messages;
        // The caller's count is added to, not reset, so it has to start at zero.
        ++files;
        if (text.size() >= kHeldOutCharacters)
            break;
    }
    return text;
}

// `text` in the charset of `decoding`; characters it has no byte for are
// left out, as a writer in that charset would have had to. A charset of
// Arabic letters' shapes (CP864) writes a letter as one of its shapes.
std::string Encode(const std::u32string& text, const TCharsetDecoding& decoding) {
    // The decoding turned round, from character to byte, built in two passes whose order matters:
    // exact characters first, base letters after.
    std::map<char32_t, char> byteOf;
    // Counting down with overwriting lets the lowest byte win when several decode to the same
    // character.
    for (std::size_t byte = 256; byte-- > 0;)
        if (decoding.characters[byte] != kUndefinedByte)
            byteOf[decoding.characters[byte]] = static_cast<char>(byte);
    // Here emplace leaves existing entries alone, so a letter with a byte of its own keeps it. A
    // letter present just as shapes gets the highest byte among them, the first one met on the way
    // down.
    for (std::size_t byte = 256; byte-- > 0;)
        if (decoding.characters[byte] != kUndefinedByte)
            byteOf.emplace(BaseLetter(decoding.characters[byte]), static_cast<char>(byte));
    std::string bytes;
    for (const char32_t c : text)
        if (const auto found = byteOf.find(c); found != byteOf.end())
            bytes += found->second;
    return bytes;
}

// Compares the two charsets on the bytes that occur in the sample and no others. CP1252 and
// ISO-8859-1 therefore count as the same answer for a text without bytes from 0x80 to 0x9F. The
// cast keeps bytes from 0x80 up from becoming negative indexes.
bool ReadsAlike(const std::string& sample, const TCharsetDecoding& a, const TCharsetDecoding& b) {
    return std::all_of(sample.begin(), sample.end(), [&](char c) {
        return a.characters[static_cast<unsigned char>(c)] ==
               b.characters[static_cast<unsigned char>(c)];
    });
}

// Bytes below 0x80 are not enough, since EBCDIC uses them for other characters: 0x40 is a space in
// IBM037 but '@' in ASCII. The true charset must also read each byte as its ASCII character.
bool IsAsciiSample(const std::string& sample, const TCharsetDecoding& truth) {
    return std::all_of(sample.begin(), sample.end(), [&](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 && truth.characters[byte] == byte;
    });
}

// Decodings by name, made once; nothing for a name iconv does not know.
class TDecodings {
public:
    // The pointer stays valid while this object lives, because inserting into a std::map does not
    // move its other entries. Judge depends on that: it holds the true decoding while it looks up
    // others.
    const TCharsetDecoding* Find(const std::string& name) {
        auto found = m_Decodings.find(name);
        if (found == m_Decodings.end()) {
            std::optional<TCharsetDecoding> decoding;
            try {
                decoding = DecodeCharset(name);
            } catch (const std::exception&) {
            }
            // A failure is stored too, as an empty optional, so a name that threw is not tried
            // again.
            found = m_Decodings.emplace(name, decoding).first;
        }
        return found->second ? &*found->second : nullptr;
    }

private:
    std::map<std::string, std::optional<TCharsetDecoding>> m_Decodings;
};

// Counts for one sample size, of one family or of the whole run. The first three right counts are
// out of `samples`; the rank counts are out of `rankSamples`, which is smaller because few samples
// are ranked.
struct TTally {
    int samples = 0;
    int charsetRight = 0;
    int languageRight = 0;
    int peerRight = 0;
    int rankSamples = 0;
    int rankRight = 0;
    // A subset of rankRight: it goes up only together with that count.
    int rankRightTarget = 0;

    // A counter added to this struct has to be added here as well, or the totals at the end will
    // miss it.
    void Add(const TTally& other) {
        samples += other.samples;
        charsetRight += other.charsetRight;
        languageRight += other.languageRight;
        peerRight += other.peerRight;
        rankSamples += other.rankSamples;
        rankRight += other.rankRight;
        rankRightTarget += other.rankRightTarget;
    }
};

// A family without samples shows 0 rather than dividing by zero. The 100.0 makes the arithmetic
// floating: 1 of 3 gives 33.3, not 0.
double Percent(int part, int whole) {
    return whole == 0 ? 0 : 100.0 * part / whole;
}

std::string PeerCharset(const std::string& sample) {
    uchardet_t detector = uchardet_new();
    uchardet_handle_data(detector, sample.data(), sample.size());
    uchardet_data_end(detector);
    // The name is copied before the detector is deleted, because the returned pointer belongs to
    // the detector. It is empty when uchardet has no answer.
    std::string name = uchardet_get_charset(detector);
    uchardet_delete(detector);
    return name;
}

// Compares language names, not codes. Danish and Norwegian count as one language, while Swedish
// has to be matched exactly.
bool SameLanguage(const std::string& a, const std::string& b) {
    const auto scandinavian = [](const std::string& name) {
        return name == "Danish" || name == "Norwegian";
    };
    return a == b || (scandinavian(a) && scandinavian(b));
}

// Each character of `sample` that `answered` reads otherwise than `truth`,
// with how often: "ą>ŕ 24 į>á 22".
std::string MisreadCharacters(const std::string& sample, const TCharsetDecoding& truth,
                              const TCharsetDecoding& answered) {
    // Keyed by the true character and then the one read, so the printed list comes out in code
    // point order.
    std::map<std::pair<char32_t, char32_t>, int> misread;
    for (const char c : sample) {
        const auto byte = static_cast<unsigned char>(c);
        if (answered.characters[byte] != truth.characters[byte])
            ++misread[{truth.characters[byte], answered.characters[byte]}];
    }
    std::string text;
    for (const auto& [characters, count] : misread) {
        text += text.empty() ? "" : " ";
        AppendUtf8(characters.first, text);
        text += ">";
        if (characters.second == kUndefinedByte)
            text += "(none)";
        else
            AppendUtf8(characters.second, text);
        text += " " + std::to_string(count);
    }
    return text;
}

std::string AnswerText(const TDetection& detection) {
    if (detection.answers.empty())
        return "no text";
    const TTextAnswer& best = detection.answers.front();
    return best.language + " " + std::to_string(best.score) + ", cost " + std::to_string(best.cost);
}

// The state that the whole run shares. `tables` must be filled before JudgeRank and MeasureSpeed
// use it; the confusion counts build up over the calls to Judge, and the tallies are passed in by
// the caller.
struct TEvaluation {
    // With --explain, each wrong answer of a 4 KiB sample is printed: what
    // it read, and how the true charset's reading scores.
    bool explain = false;
    TCharsetDetector detector = SystemCharsetDetector();
    std::vector<TLanguageModel> models = ShippedLanguageModels();
    TDecodings decodings;
    // True charset and answered charset, with the number of wrong samples; right answers are not
    // entered.
    std::map<std::pair<std::string, std::string>, int> confusion;
    std::map<std::pair<std::string, std::string>, int> peerConfusion;
    // Every table of the tables folder and one per charset into its family's target.
    std::vector<TRankedTable> tables;
    std::map<std::string, std::string> targetOfTable;

    // Turns a code such as "da" into the name that the detector's answers are compared by. A code
    // without a model comes back as it is.
    std::string LanguageName(const std::string& code) const {
        for (const TLanguageModel& model : models)
            if (model.code == code)
                return model.name;
        return code;
    }

    // Scores one sample for the detector and for uchardet and adds both to `tally`. `charset` must
    // have a decoding, since the result of Find is dereferenced unchecked; main makes sure of it.
    void Judge(const std::string& sample, const std::string& charset, const std::string& language,
               TTally& tally) {
        const TCharsetDecoding& truth = *decodings.Find(charset);
        const TDetection detection = detector.Detect(sample, 1);
        ++tally.samples;
        std::string answered = "(no text)";
        bool right = false;
        if (detection.kind == TSampleKind::Ascii) {
            answered = "ASCII";
            right = IsAsciiSample(sample, truth);
        } else if (detection.kind == TSampleKind::Text) {
            // The first charset of the best answer is judged by how it reads the sample, not by
            // its name, so a different charset that gives the same text is right.
            answered = detection.answers[0].charsets[0];
            right = ReadsAlike(sample, *decodings.Find(answered), truth);
        }
        tally.charsetRight += right ? 1 : 0;
        if (!right)
            ++confusion[{charset, answered}];
        // Judged apart from the charset: a sample can have the right language and the wrong
        // charset, or the reverse. A detection without answers, as pure ASCII may give, counts as
        // wrong here.
        const bool languageRight =
            !detection.answers.empty() && SameLanguage(detection.answers[0].language, language);
        if (explain && sample.size() == 4096 && (!right || !languageRight))
            Explain(sample, charset, language, answered, detection);
        tally.languageRight += languageRight ? 1 : 0;

        const std::string peer = PeerCharset(sample);
        bool peerRight = false;
        // UTF-8 is as good an answer as ASCII for a sample of ASCII alone. For other samples it is
        // wrong, and the next branch rules it out by name, because a multibyte encoding cannot be
        // compared byte by byte.
        if ((peer == "ASCII" || peer == "UTF-8") && IsAsciiSample(sample, truth))
            peerRight = true;
        else if (const TCharsetDecoding* decoding = decodings.Find(peer))
            peerRight = peer != "UTF-8" && ReadsAlike(sample, *decoding, truth);
        tally.peerRight += peerRight ? 1 : 0;
        if (!peerRight)
            ++peerConfusion[{charset, peer.empty() ? "(none)" : peer}];
    }

    void Explain(const std::string& sample, const std::string& charset, const std::string& language,
                 const std::string& answered, const TDetection& detection) {
        // The same sample scored in its true charset, so that the printed line shows how far that
        // reading fell behind the one chosen.
        const TDetection own = detector.DetectIn(sample, *detector.FindCharset(charset));
        std::printf("wrong: %s in %s read as %s (%s); in %s: %s\n", language.c_str(),
                    charset.c_str(), answered.c_str(), AnswerText(detection).c_str(),
                    charset.c_str(), AnswerText(own).c_str());
        // `answered` may be the phrase "(no text)", which names no charset; then there is nothing
        // to compare and this line is left out.
        if (const TCharsetDecoding* decoding = decodings.Find(answered))
            std::printf("  read otherwise: %s\n",
                        MisreadCharacters(sample, *decodings.Find(charset), *decoding).c_str());
    }

    void ExplainRank(const std::string& charset, const std::vector<TTableRank>& ranks) {
        std::printf("wrong rank: %s, first", charset.c_str());
        for (std::size_t i = 0; i < 3 && i < ranks.size(); ++i)
            std::printf(" %s %d (%s)", ranks[i].name.c_str(), ranks[i].Score(),
                        ReadsAsText(ranks[i].detection).substr(0, 40).c_str());
        std::printf("\n");
    }

    void JudgeRank(const std::string& sample, const std::string& charset, const std::string& target,
                   TTally& tally) {
        const TCharsetDecoding& truth = *decodings.Find(charset);
        ++tally.rankSamples;
        // The first of the ranking: the file as it is when it is in the
        // target already; otherwise the first table, right when it converts
        // the text into the charset it converts into, and right into the
        // family's target when that charset is the family's target, as a
        // user who wants that target would count it.
        const TCharsetDecoding& wanted = *decodings.Find(target);
        // Kept so that the end of the method can tell whether this sample raised the count,
        // whichever branch of the loop decided it.
        const int rightBefore = tally.rankRight;
        const std::vector<TTableRank> ranks = RankTables(detector, sample, tables);
        // The loop moves on past one kind of entry, the no-table one when the sample is not yet
        // text of the target. The first real table met ends it, right or wrong.
        for (const TTableRank& rank : ranks) {
            if (rank.name == kNoTableName) {
                // Right when the file needs no table: it is text of the
                // target already.
                if (!ReadsAlike(sample, truth, wanted))
                    continue;
                ++tally.rankRight;
                ++tally.rankRightTarget;
                break;
            }
            // Relies on the other names in the ranking being names from `tables`; the result is
            // dereferenced without a test.
            const TRankedTable& table = *std::find_if(
                tables.begin(), tables.end(), [&](const auto& t) { return t.name == rank.name; });
            // A table is held to the charset it says it converts into. One that states none, or
            // one without a decoding, is held to the family's target.
            const TCharsetDecoding* own =
                table.target.empty() ? nullptr : decodings.Find(table.target);
            const bool right =
                ConvertsRightly(table, sample, truth, own != nullptr ? *own : wanted);
            tally.rankRight += right ? 1 : 0;
            // Whole decodings are compared, so another name for the same charset still counts. A
            // right table from IBM037 into CP1252 raises rankRight but not this count, as the
            // Western target is ISO-8859-1.
            tally.rankRightTarget +=
                right && (own == nullptr || own->characters == wanted.characters) ? 1 : 0;
            break;
        }
        if (explain && tally.rankRight == rightBefore)
            ExplainRank(charset, ranks);
    }

    // Whether `table` turns `sample`, text in `truth`, into the same text in
    // `target`: each character that `target` holds; one it lacks passes
    // unchanged, as no table into that charset can do better.
    static bool ConvertsRightly(const TRankedTable& table, const std::string& sample,
                                const TCharsetDecoding& truth, const TCharsetDecoding& target) {
        std::set<char32_t> held(target.characters.begin(), target.characters.end());
        return std::all_of(sample.begin(), sample.end(), [&](char c) {
            // For example, 'A' is 0xC1 in IBM037. A table into ISO-8859-1 passes on that byte when
            // it maps 0xC1 to 0x41, which the target reads as 'A' again.
            const auto byte = static_cast<unsigned char>(c);
            const char32_t wanted = truth.characters[byte];
            return held.count(wanted) == 0 || target.characters[table.map[byte]] == wanted;
        });
    }
};

TRankedTable MadeRankedTable(const std::string& from, const std::string& to) {
    const TMadeTable made = MakeTable(from, to);
    TRankedTable table{MadeTableFileName(from, to), {}, to};
    // A byte for which the made table has no mapping keeps its own value, so the map is complete
    // for all 256 bytes.
    for (unsigned byte = 0; byte < 256; ++byte)
        table.map[byte] = made.mapping[byte].value_or(static_cast<std::uint8_t>(byte));
    return table;
}

// std::clock counts the processor time of the process, so time spent waiting is left out. With
// CLOCKS_PER_SEC at 1000000, a difference of 1500 gives 1.5 ms.
double CpuMilliseconds(std::clock_t start) {
    return 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
}

void MeasureSpeed(TEvaluation& evaluation, const std::u32string& russian) {
    std::string sample;
    const std::string text = Encode(russian, *evaluation.decodings.Find("KOI8-R"));
    while (sample.size() < 65536)
        sample += text;
    // Cut to exactly 64 KiB: a text of 50000 bytes is appended twice and the 100000 bytes are then
    // shortened to 65536.
    sample.resize(65536);
    const int runs = 20;

    std::clock_t start = std::clock();
    // A new detector is built, although `evaluation` has one, so that its set-up can be timed by
    // itself.
    const TCharsetDetector fresh = SystemCharsetDetector();
    const double setUp = CpuMilliseconds(start);

    start = std::clock();
    for (int i = 0; i < runs; ++i)
        fresh.Detect(sample, 5);
    const double detect = CpuMilliseconds(start) / runs;

    start = std::clock();
    for (int i = 0; i < runs; ++i)
        PeerCharset(sample);
    const double peer = CpuMilliseconds(start) / runs;

    // At most 30 tables, fewer if fewer were loaded. The ones from the folder come first in the
    // list, the made ones after them. The signed type is the one iterator arithmetic takes.
    const auto count =
        static_cast<std::ptrdiff_t>(std::min<std::size_t>(30, evaluation.tables.size()));
    std::vector<TRankedTable> thirty(evaluation.tables.begin(), evaluation.tables.begin() + count);
    // The clock starts after the tables are copied, so the copying is not charged to the ranking.
    start = std::clock();
    for (int i = 0; i < runs; ++i)
        RankTables(fresh, sample, thirty);
    const double rank = CpuMilliseconds(start) / runs;

    // Scoring and ranking are averages over the runs, while set-up was timed once. The sums with
    // set-up stand for a program that builds its detector and handles one sample.
    std::printf("\nSpeed, CPU time on one core, 64 KiB sample (Russian, KOI8-R), %zu charsets:\n",
                fresh.Charsets().size());
    std::printf("  detector set-up (built-in decodings and models): %.1f ms\n", setUp);
    std::printf("  --detect, scoring:            %.2f ms  (with set-up %.1f ms; target 100)\n",
                detect, detect + setUp);
    std::printf("  uchardet on the same sample:  %.2f ms  (scoring / uchardet = %.2f)\n", peer,
                detect / peer);
    std::printf("  --rank of %zu tables:           %.2f ms  (with set-up %.1f ms; target 30)\n",
                thirty.size(), rank, rank + setUp);
}

void PrintConfusion(const char* title,
                    const std::map<std::pair<std::string, std::string>, int>& confusion) {
    std::vector<std::pair<int, std::pair<std::string, std::string>>> sorted;
    // Counts are negated so that the plain ascending sort puts the largest first, with ties in
    // name order: 3 and 12 become -3 and -12, and -12 leads. The sign is turned back on printing.
    for (const auto& [pair, count] : confusion)
        sorted.emplace_back(-count, pair);
    std::sort(sorted.begin(), sorted.end());
    std::printf("\n%s (true -> answered: samples):\n", title);
    for (std::size_t i = 0; i < sorted.size() && i < 15; ++i)
        std::printf("  %s -> %s: %d\n", sorted[i].second.first.c_str(),
                    sorted[i].second.second.c_str(), -sorted[i].first);
}

} // namespace

int main(int argc, char** argv) {
    std::string tablesDir = "tables";
    TEvaluation evaluation;
    // An argument other than --explain is taken as the tables folder, and the last one given wins.
    // The default is relative to the working directory.
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--explain")
            evaluation.explain = true;
        else
            tablesDir = argv[i];
    }
    for (const auto& entry : std::filesystem::directory_iterator(tablesDir)) {
        const std::string name = entry.path().filename().string();
        TRankedTable table{name, {}, TableTarget(name, FirstLine(entry.path()))};
        // A file in the folder that does not load as a conversion table is left out of the
        // ranking.
        if (LoadConversionTable(entry.path().string(), table.map))
            evaluation.tables.push_back(table);
    }
    // Adds a table from each other charset of a family into its target, so the ranking has a
    // candidate for these samples whatever the folder holds. Greek adds two, from ISO-8859-7 and
    // CP737 into CP1253.
    for (const TFamily& family : kFamilies)
        for (const std::string& charset : family.charsets)
            if (charset != family.target)
                evaluation.tables.push_back(MadeRankedTable(charset, family.target));

    std::printf("Samples per language and charset: up to 8 of 4 KiB, 32 of 512 bytes; right =\n"
                "decodes to the same text as the true charset. Peer: uchardet (charset only).\n\n");
    std::printf("%-17s %-5s %7s %9s %9s %9s %9s\n", "family", "size", "samples", "charset",
                "language", "uchardet", "rank");
    TTally all4k;
    TTally all512;
    std::u32string russian;
    for (const TFamily& family : kFamilies) {
        TTally family4k;
        TTally family512;
        for (const std::string& code : family.languages) {
            int files = 0;
            const std::u32string text = HeldOutText(code, files);
            // Kept for MeasureSpeed, which runs after the loop and needs Russian text.
            if (code == "ru")
                russian = text;
            const std::string language = evaluation.LanguageName(code);
            for (const std::string& charset : family.charsets) {
                const TCharsetDecoding* decoding = evaluation.decodings.Find(charset);
                // This test is what lets Judge and JudgeRank dereference the decoding of `charset`
                // without one of their own.
                if (decoding == nullptr)
                    continue;
                const std::string bytes = Encode(text, *decoding);
                // Samples follow one another without overlap, and a part too short for a whole
                // sample is dropped: 10000 bytes give two samples here and 19 in the loop of 512
                // bytes. Both sizes are cut from the start of the same text.
                for (std::size_t i = 0; i < 8 && (i + 1) * 4096 <= bytes.size(); ++i) {
                    const std::string sample = bytes.substr(i * 4096, 4096);
                    evaluation.Judge(sample, charset, language, family4k);
                    // Ranking is judged on the first two samples, so rankSamples grows by at most
                    // two for a language and charset.
                    if (i < 2)
                        evaluation.JudgeRank(sample, charset, family.target, family4k);
                }
                for (std::size_t i = 0; i < 32 && (i + 1) * 512 <= bytes.size(); ++i)
                    evaluation.Judge(bytes.substr(i * 512, 512), charset, language, family512);
            }
        }
        // The rank column stays blank for 512 bytes, where nothing is ranked. Adding 0.5 before
        // the cut to int rounds to the nearest percent: 96.5 becomes 97.
        for (const auto& [size, tally] : {std::pair{"4 KiB", family4k}, {"512 B", family512}})
            std::printf(
                "%-17s %-5s %7d %8.1f%% %8.1f%% %8.1f%% %8s\n", family.name, size, tally.samples,
                Percent(tally.charsetRight, tally.samples),
                Percent(tally.languageRight, tally.samples),
                Percent(tally.peerRight, tally.samples),
                tally.rankSamples == 0
                    ? ""
                    : (std::to_string(int(Percent(tally.rankRight, tally.rankSamples) + 0.5)) + "%")
                          .c_str());
        // Counts are added, not percentages, so a family with more languages and charsets weighs
        // more in the totals.
        all4k.Add(family4k);
        all512.Add(family512);
    }
    std::printf(
        "\nAll, 4 KiB: charset %.1f%% (target 97), language %.1f%% (target 95), "
        "uchardet %.1f%%; --rank %.1f%% of %d (target 97), of which into the "
        "family's target %.1f%%\n",
        Percent(all4k.charsetRight, all4k.samples), Percent(all4k.languageRight, all4k.samples),
        Percent(all4k.peerRight, all4k.samples), Percent(all4k.rankRight, all4k.rankSamples),
        all4k.rankSamples, Percent(all4k.rankRightTarget, all4k.rankSamples));
    std::printf("All, 512 B: charset %.1f%% (target 90), language %.1f%% (target 85), "
                "uchardet %.1f%%\n",
                Percent(all512.charsetRight, all512.samples),
                Percent(all512.languageRight, all512.samples),
                Percent(all512.peerRight, all512.samples));
    // Samples of both sizes are counted together in these lists.
    PrintConfusion("Charsets this detector got wrong", evaluation.confusion);
    PrintConfusion("Charsets uchardet got wrong", evaluation.peerConfusion);
    MeasureSpeed(evaluation, russian);
    // The targets are printed for the reader to compare; missing one does not change the exit
    // code.
    return 0;
}
