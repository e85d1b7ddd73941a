// The stand-in for prose that the models of languages without packaged
// prose are learnt from.
#include "WordListProse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A dictionary's shape: a few short words among many long ones.
std::vector<std::u32string> DictionaryWords() {
    std::vector<std::u32string> words;
    for (int i = 0; i < 200; ++i)
        words.push_back(
            std::u32string(static_cast<std::size_t>(4 + i % 12),
                           static_cast<char32_t>(U'a' + static_cast<char32_t>(i % 26))));
    for (const char32_t* word : {U"ir", U"ar", U"be", U"kad", U"tai"})
        words.push_back(word);
    return words;
}

TEST(WordListProse, HasTheMeanWordLengthAndThePunctuationOfProse) {
    const std::u32string text = WordListProse(DictionaryWords(), 100000);
    EXPECT_GE(text.size(), 100000u);
    std::size_t words = 0;
    std::size_t letters = 0;
    for (const char32_t c : text) {
        if (c >= U'a' && c <= U'z')
            ++letters;
        else if (c == U' ')
            ++words;
    }
    // The list's own mean is 9.3 letters.
    const double meanLength = double(letters) / double(words);
    EXPECT_GT(meanLength, 4.5);
    EXPECT_LT(meanLength, 7.0);
    EXPECT_GT(std::count(text.begin(), text.end(), U','), 0);
    EXPECT_GT(std::count(text.begin(), text.end(), U'.'), 0);
    EXPECT_GT(std::count(text.begin(), text.end(), U'1'), 0);
}

TEST(WordListProse, IsTheSameEachTime) {
    EXPECT_EQ(WordListProse(DictionaryWords(), 5000), WordListProse(DictionaryWords(), 5000));
    EXPECT_TRUE(WordListProse({}, 5000).empty());
}

} // namespace
