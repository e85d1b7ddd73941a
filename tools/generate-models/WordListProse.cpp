// A word list is no prose, and a model learnt from it alone read prose as
// a poor fit: its words are the long and rare ones of a dictionary (8.6 to
// 10.3 letters on average, against 4.9 to 6.7 in the prose models' text),
// so a word's end cost more than in prose, and it holds no punctuation, so
// each comma of a text cost as much as a byte of no charset. Text of
// Lithuanian read better as Czech, whose model came from prose. The
// stand-in draws words with a weight that falls with their length, so that
// their mean length is that of prose, and puts punctuation and numbers
// between them at the rates of the prose models' text: about one word in
// eight ends in punctuation and one in twenty is a number.
#include "WordListProse.h"

#include <cmath>
#include <cstdint>

namespace {

// The mean word length of the prose models' text (their median).
constexpr double kProseWordLength = 5.7;
// One word in kWordsPerComma is followed by a comma, one in
// kWordsPerStop by a full stop, one in kWordsPerNumber by a number.
constexpr std::uint32_t kWordsPerComma = 14;
constexpr std::uint32_t kWordsPerStop = 18;
constexpr std::uint32_t kWordsPerNumber = 20;

// A fixed pseudo-random sequence (a linear congruential generator), so that
// the generator writes the same model each time.
class TSequence {
public:
    std::uint32_t Next() {
        m_State = m_State * 1103515245u + 12345u;
        return m_State >> 8;
    }
    double NextShare() { return double(Next()) / double(1u << 24); }

private:
    std::uint32_t m_State = 20240601;
};

double MeanLength(const std::vector<std::u32string>& words, double falloff) {
    double weights = 0;
    double lengths = 0;
    for (const std::u32string& word : words) {
        const double weight = std::exp(-falloff * double(word.size()));
        weights += weight;
        lengths += weight * double(word.size());
    }
    return weights == 0 ? 0 : lengths / weights;
}

// The falloff of a word's weight with its length that gives the words the
// mean length of prose; none when they are no longer than that already.
double Falloff(const std::vector<std::u32string>& words) {
    double low = 0;
    double high = 4;
    if (MeanLength(words, low) <= kProseWordLength)
        return 0;
    for (int step = 0; step < 40; ++step) {
        const double middle = (low + high) / 2;
        (MeanLength(words, middle) > kProseWordLength ? low : high) = middle;
    }
    return (low + high) / 2;
}

} // namespace

std::u32string WordListProse(const std::vector<std::u32string>& words, std::size_t size) {
    std::u32string text;
    if (words.empty())
        return text;
    const double falloff = Falloff(words);
    TSequence sequence;
    std::uint32_t count = 0;
    while (text.size() < size) {
        const std::u32string& word = words[sequence.Next() % words.size()];
        if (sequence.NextShare() >= std::exp(-falloff * double(word.size() - 1)))
            continue;
        text += word;
        ++count;
        if (count % kWordsPerComma == 0)
            text += U',';
        else if (count % kWordsPerStop == 0)
            text += U'.';
        text += U' ';
        if (count % kWordsPerNumber == 0)
            text += U"1 ";
    }
    return text;
}
