// Every translation variant this processor runs writes the same bytes as the
// plain loop.
#include "engine/Translate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// Fills the map with 0 to 255 and shuffles it, so each value occurs once and a byte looked up in
// the wrong place gives a wrong result. The counter of std::iota wraps to 0 after the last entry,
// which is well defined for an unsigned type.
TTranslationMap RandomPermutation(std::mt19937& random) {
    TTranslationMap map;
    std::iota(map.begin(), map.end(), std::uint8_t{0});
    std::shuffle(map.begin(), map.end(), random);
    return map;
}

std::vector<std::uint8_t> RandomBytes(std::mt19937& random, std::size_t size) {
    // Drawn as int because the standard does not allow an 8-bit type for this distribution; the
    // cast below loses nothing, as the range is 0..255.
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(byte(random));
    return bytes;
}

class TranslatorVariant : public testing::TestWithParam<TTranslator> {};

TEST_P(TranslatorVariant, MapsEveryByteValueLikeThePlainLoop) {
    // A fixed seed gives the same maps in each run, so a failure can be repeated.
    std::mt19937 random(1);
    std::vector<std::uint8_t> all(256);
    std::iota(all.begin(), all.end(), std::uint8_t{0});
    for (int round = 0; round < 8; ++round) {
        TTranslationMap map = RandomPermutation(random);
        std::vector<std::uint8_t> out(all.size());
        // The input holds the value i at index i, so the output must equal the map itself.
        GetParam().translate(map, all.data(), out.data(), all.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            ASSERT_EQ(out[i], map[i]) << "byte " << i;
    }
}

TEST_P(TranslatorVariant, MatchesThePlainLoopOnEveryLengthAndOffset) {
    std::mt19937 random(2);
    TTranslationMap map = RandomPermutation(random);
    map[7] = 7; // a map with repeated targets too
    map[9] = 7;
    // 700 bytes cover many whole vector blocks and also the lengths between them, where a variant
    // must finish the remainder.
    std::vector<std::uint8_t> in = RandomBytes(random, 700);
    for (std::size_t offset = 0; offset < 3; ++offset) {
        // Starts at 0, where nothing may be written and the two guard bytes are all there is to
        // compare. The bound keeps offset plus size within the 700 bytes.
        for (std::size_t size = 0; size + offset <= in.size(); ++size) {
            // Guard bytes on both sides show a write outside the range.
            std::vector<std::uint8_t> expected(size + 2, 0xAA);
            std::vector<std::uint8_t> actual(size + 2, 0xAA);
            TranslatePlain(map, in.data() + offset, expected.data() + 1, size);
            GetParam().translate(map, in.data() + offset, actual.data() + 1, size);
            // Whole vectors are compared, guards included, so a stray write on either side fails
            // here.
            ASSERT_EQ(actual, expected) << "offset " << offset << ", size " << size;
        }
    }
}

TEST_P(TranslatorVariant, TranslatesInPlace) {
    std::mt19937 random(3);
    TTranslationMap map = RandomPermutation(random);
    // An odd length leaves a remainder after blocks of an even width.
    std::vector<std::uint8_t> bytes = RandomBytes(random, 100003);
    std::vector<std::uint8_t> expected(bytes.size());
    TranslatePlain(map, bytes.data(), expected.data(), bytes.size());
    // Source and target are the same memory, so a variant has to read a block before it writes
    // over it. The expected bytes were computed above, while the input was still unchanged.
    GetParam().translate(map, bytes.data(), bytes.data(), bytes.size());
    EXPECT_EQ(bytes, expected);
}

// The list is made when the tests run, so the variants tested depend on the processor.
INSTANTIATE_TEST_SUITE_P(Supported, TranslatorVariant, testing::ValuesIn(SupportedTranslators()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Translate, PlainLoopWritesEachByteItsEntry) {
    TTranslationMap map;
    std::iota(map.begin(), map.end(), std::uint8_t{0});
    map[65] = 97;
    // The mapped byte occurs twice among others, and 0 and 255 are the ends of the map.
    const std::uint8_t in[] = {65, 66, 65, 0, 255};
    std::uint8_t out[5] = {};
    TranslatePlain(map, in, out, 5);
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + 5),
              (std::vector<std::uint8_t>{97, 66, 97, 0, 255}));
}

TEST(Translate, BestIsTheWidestSupported) {
    // The order of the list is a rule: the plain loop comes first and the widest variant last.
    EXPECT_EQ(BestTranslator(), SupportedTranslators().back().translate);
    EXPECT_EQ(SupportedTranslators().front().translate, TranslatePlain);
}

TEST(Translate, OtherProcessorsThanX86_64HaveOnlyThePlainLoop) {
#if defined(__x86_64__)
    GTEST_SKIP() << "x86-64 may offer wider variants";
#else
    const std::vector<TTranslator> translators = SupportedTranslators();
    ASSERT_EQ(translators.size(), 1u);
    EXPECT_STREQ(translators.front().name, "Plain");
#endif
}

} // namespace
