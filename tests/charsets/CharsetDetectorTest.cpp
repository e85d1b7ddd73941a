// The charset detection on samples whose charset and language are known.
#include "charsets/CharsetDetector.h"
#include "DetectorTest.h"
#include "SampleTexts.h"
#include "charsets/ShippedModels.h"
#include "charsets/TextCharacters.h"
#include "charsets/Utf8Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>

namespace {

class CharsetDetection : public DetectorTest {
protected:
    // Whether the decoding of `sample` in `charset` is that in `other`.
    static bool ReadsAlike(const std::string& sample, const std::string& charset,
                           const std::string& other) {
        // Only bytes that occur in the sample are compared, so charsets that differ elsewhere
        // still count as alike, and for an empty sample any two do.
        const TCharsetDecoding a = DecodeCharset(charset);
        const TCharsetDecoding b = DecodeCharset(other);
        // The cast to unsigned char matters where char is signed: byte 0x80 would otherwise become
        // index -128.
        return std::all_of(sample.begin(), sample.end(), [&](char c) {
            return a.characters[static_cast<unsigned char>(c)] ==
                   b.characters[static_cast<unsigned char>(c)];
        });
    }
};

// One row of the table: the language picks the sample text and is also the expected answer, and
// the charset encodes it. The name becomes part of the test's name, so it keeps to letters, digits
// and underscores.
struct TKnownSample {
    const char* name;
    const char* language;
    const char* charset;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name for a parameter
// instead of a dump of its bytes.
void PrintTo(const TKnownSample& sample, std::ostream* out) {
    *out << sample.name;
}

const TKnownSample kKnownSamples[] = {
    {"German_CP1252", "German", "CP1252"},
    {"German_CP850", "German", "CP850"},
    {"German_IBM1047", "German", "IBM1047"},
    {"French_ISO_8859_15", "French", "ISO-8859-15"},
    {"French_IBM500", "French", "IBM500"},
    {"French_Mac", "French", "MACINTOSH"},
    {"Polish_CP1250", "Polish", "CP1250"},
    {"Polish_ISO_8859_2", "Polish", "ISO-8859-2"},
    {"Polish_CP852", "Polish", "CP852"},
    {"Czech_CP1250", "Czech", "CP1250"},
    {"Russian_KOI8_R", "Russian", "KOI8-R"},
    {"Russian_CP1251", "Russian", "CP1251"},
    {"Russian_CP866", "Russian", "CP866"},
    {"Russian_ISO_8859_5", "Russian", "ISO-8859-5"},
    {"Greek_CP1253", "Greek", "CP1253"},
    {"Greek_CP737", "Greek", "CP737"},
    {"Turkish_CP1254", "Turkish", "CP1254"},
    {"Turkish_CP857", "Turkish", "CP857"},
    {"English_IBM037", "English", "IBM037"},
    // Learnt from fortune cookies and from word lists through a stand-in
    // for prose.
    {"Bulgarian_CP1251", "Bulgarian", "CP1251"},
    {"Bulgarian_ISO_8859_5", "Bulgarian", "ISO-8859-5"},
    {"Lithuanian_CP1257", "Lithuanian", "CP1257"},
    {"Lithuanian_CP775", "Lithuanian", "CP775"},
    {"Latvian_ISO_8859_13", "Latvian", "ISO-8859-13"},
    {"Estonian_CP1257", "Estonian", "CP1257"},
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class KnownSample : public CharsetDetection, public testing::WithParamInterface<TKnownSample> {};

TEST_P(KnownSample, BestReadingIsItsCharsetAndLanguage) {
    const TKnownSample& known = GetParam();
    const std::string sample = Encoded(SampleText(known.language), known.charset);
    const TDetection detection = Detector().Detect(sample, 5);
    // An ASSERT, because front() below is undefined on an empty list and a sample not taken for
    // text may have no answers.
    ASSERT_EQ(detection.kind, TSampleKind::Text);
    const TTextAnswer& best = detection.answers.front();
    // Compares the readings, not the names: several charsets can share an answer, and the first
    // listed may be another one that decodes these bytes to the same characters.
    EXPECT_TRUE(ReadsAlike(sample, best.charsets.front(), known.charset))
        << "read as " << CharsetsText(best);
    EXPECT_EQ(best.language, known.language);
    EXPECT_GE(best.score, 80);
    // The score is comparable: any other reading scores no higher.
    for (std::size_t i = 1; i < detection.answers.size(); ++i)
        EXPECT_FALSE(ReadsBetter(detection.answers[i], best));
}

INSTANTIATE_TEST_SUITE_P(Samples, KnownSample, testing::ValuesIn(kKnownSamples),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(CharsetDetection, CharsetsThatReadTheSampleAlikeAreOneAnswer) {
    // Without bytes 0x80 to 0x9F, Latin-1 and Windows-1252 read alike.
    const std::string sample = Encoded(SampleText("German"), "ISO-8859-1");
    // A limit of 0 does not mean no answers but lifts the cap, so the count below also covers the
    // weaker readings.
    const TDetection detection = Detector().Detect(sample, 0);
    ASSERT_EQ(detection.kind, TSampleKind::Text);
    const std::vector<std::string>& best = detection.answers.front().charsets;
    EXPECT_NE(std::find(best.begin(), best.end(), "ISO-8859-1"), best.end());
    EXPECT_NE(std::find(best.begin(), best.end(), "CP1252"), best.end());
    // ... and each charset is in one answer only.
    int answersWithCp1252 = 0;
    // Sums over the answers, so 1 rules out both a second answer naming the charset and a repeat
    // within one list.
    for (const TTextAnswer& answer : detection.answers)
        answersWithCp1252 +=
            int(std::count(answer.charsets.begin(), answer.charsets.end(), "CP1252"));
    EXPECT_EQ(answersWithCp1252, 1);
}

TEST_F(CharsetDetection, ADifferenceInOneByteSeparatesTheAnswers) {
    // The euro sign is 0x80 in Windows-1252 and no character in Latin-1.
    const std::string sample = Encoded(SampleText("German") + " Preis: 10 €.", "CP1252");
    const TDetection detection = Detector().Detect(sample, 0);
    ASSERT_EQ(detection.kind, TSampleKind::Text);
    const std::vector<std::string>& best = detection.answers.front().charsets;
    EXPECT_NE(std::find(best.begin(), best.end(), "CP1252"), best.end());
    // Only the best answer must lack Latin-1; it may still appear in a later one.
    EXPECT_EQ(std::find(best.begin(), best.end(), "ISO-8859-1"), best.end());
}

TEST_F(CharsetDetection, AnEllipsisOfWindows1252IsNoLineEndOfLatin1) {
    // 0x85 is "…" in Windows-1252 and the next-line control in Latin-1,
    // which ends lines in EBCDIC only.
    const std::string sample =
        Encoded(SampleText("German") + " Und so weiter… und so fort… bis zum Ende…", "CP1252");
    const TDetection detection = Detector().Detect(sample, 1);
    ASSERT_EQ(detection.kind, TSampleKind::Text);
    EXPECT_TRUE(ReadsAlike(sample, detection.answers[0].charsets.front(), "CP1252"))
        << "read as " << CharsetsText(detection.answers[0]);
}

TEST_F(CharsetDetection, OfReadingsThatCostTheSameTheMoreUsedCharsetComesFirst) {
    // "!" in US EBCDIC is "]" in International EBCDIC: both punctuation,
    // which the models price alike.
    const std::string sample = Encoded(SampleText("English") + " Done!", "IBM037");
    // In IBM037 the "!" is byte 0x5A, which International EBCDIC decodes as "]". That one byte
    // splits the two charsets into separate answers, so their order is what is tested here.
    const TDetection detection = Detector().Detect(sample, 0);
    ASSERT_EQ(detection.kind, TSampleKind::Text);
    const std::vector<std::string>& best = detection.answers.front().charsets;
    EXPECT_NE(std::find(best.begin(), best.end(), "IBM037"), best.end())
        << CharsetsText(detection.answers.front());
}

TEST_F(CharsetDetection, ArabicInCp864ReadsAsArabic) {
    // CP864 holds the shapes of Arabic letters, not the letters: the text
    // is written with a shape of each.
    const std::u32string text =
        *DecodeUtf8("لم يتم العثور على الملف المطلوب. تحقق من أن الاسم مكتوب بشكل صحيح وأن لديك "
                    "الصلاحيات اللازمة على المجلد. تتم قراءة الملفات الكبيرة على دفعات حتى لا "
                    "تمتلئ الذاكرة، ويمكنك إيقاف العملية في أي وقت.");
    // The table is searched backwards to encode the text: for each letter, the lowest byte whose
    // shape has it as base letter. Undefined bytes are skipped before BaseLetter is asked, and a
    // character without a matching byte is silently left out.
    const TCharsetDecoding cp864 = DecodeCharset("CP864");
    std::string sample;
    for (const char32_t c : text)
        for (unsigned byte = 0; byte < 256; ++byte)
            if (cp864.characters[byte] != kUndefinedByte &&
                BaseLetter(cp864.characters[byte]) == c) {
                sample += static_cast<char>(byte);
                // Stops at the first match, since a letter with two shapes in the table would
                // otherwise be written twice.
                break;
            }
    const TDetection detection = Detector().Detect(sample, 1);
    ASSERT_EQ(detection.kind, TSampleKind::Text);
    EXPECT_TRUE(ReadsAlike(sample, detection.answers[0].charsets.front(), "CP864"))
        << "read as " << CharsetsText(detection.answers[0]);
    EXPECT_EQ(detection.answers[0].language, "Arabic");
}

TEST_F(CharsetDetection, PlainAsciiIsOneAnswerNamedAscii) {
    // The tab and both styles of line end are there to show that these controls do not keep a
    // sample from being ASCII.
    const TDetection detection = Detector().Detect(SampleText("English") + "\r\n\tEnd.\n", 5);
    EXPECT_EQ(detection.kind, TSampleKind::Ascii);
    // Five answers are allowed, yet exactly one is expected; the ASSERT also guards the indexing
    // that follows.
    ASSERT_EQ(detection.answers.size(), 1u);
    EXPECT_EQ(detection.answers[0].charsets, std::vector<std::string>{"ASCII"});
    EXPECT_EQ(detection.answers[0].language, "English");
    EXPECT_GE(detection.answers[0].score, 80);
}

// An empty sample has a kind of its own, distinct from NotText, although both come without
// answers.
TEST_F(CharsetDetection, EmptySampleIsEmpty) {
    const TDetection detection = Detector().Detect("", 5);
    EXPECT_EQ(detection.kind, TSampleKind::Empty);
    EXPECT_TRUE(detection.answers.empty());
}

// The bytes are a std::string because the samples hold zero bytes, at which a plain C string would
// end.
struct TNonText {
    const char* name;
    std::string bytes;
};

void PrintTo(const TNonText& sample, std::ostream* out) {
    *out << sample.name;
}

// Bytes of a fixed pseudo-random sequence (a linear congruential generator).
std::string RandomBytes(std::size_t size) {
    std::string bytes;
    std::uint32_t state = 12345;
    // The unsigned 32-bit state wraps around by definition, so each run and platform yields the
    // same bytes. The top byte is taken because the low bits of such a generator repeat after
    // short cycles. The first step gives state 0xD3DC167E and so byte 0xD3.
    for (std::size_t i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        bytes += static_cast<char>(state >> 24);
    }
    return bytes;
}

// The start of a small executable and of an image: headers, tables of
// numbers, runs of zero bytes.
std::string ExecutableBytes() {
    // The literal is split after \x7f because E and F are hex digits, and the escape would
    // otherwise swallow the E.
    std::string bytes("\x7f"
                      "ELF\x02\x01\x01",
                      7);
    // Nine zeros fill the 7 bytes up to 16. The 200 blocks of 16 below make 3216 bytes in all;
    // their explicit length keeps the zeros, where a plain literal would end after its first byte.
    bytes += std::string(9, '\0');
    for (int i = 0; i < 200; ++i)
        bytes +=
            std::string("\x03\x00\x3e\x00\x01\x00\x00\x00\x40\x10\x40\x00\x00\x00\x00\x00", 16);
    return bytes;
}

std::string ImageBytes() {
    // The length of 16 is needed: without it the string would stop after 8 bytes, at the first
    // zero.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // 37 is odd, so the values run through all 256 bytes before they repeat; i = 7 gives 259 % 256
    // = 3. With the header the sample has 1016 bytes.
    for (int i = 0; i < 1000; ++i)
        bytes += static_cast<char>((i * 37) % 256);
    return bytes;
}

class NonText : public CharsetDetection, public testing::WithParamInterface<TNonText> {};

TEST_P(NonText, DoesNotLookLikeText) {
    // The limit of 5 leaves room for answers, so the empty list comes from the verdict and not
    // from the cap.
    const TDetection detection = Detector().Detect(GetParam().bytes, 5);
    EXPECT_EQ(detection.kind, TSampleKind::NotText);
    EXPECT_TRUE(detection.answers.empty());
}

INSTANTIATE_TEST_SUITE_P(Samples, NonText,
                         testing::Values(TNonText{"Random", RandomBytes(4096)},
                                         TNonText{"Executable", ExecutableBytes()},
                                         TNonText{"Image", ImageBytes()}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(CharsetDetection, AtMostTheAnswersAskedFor) {
    const std::string sample = Encoded(SampleText("Russian"), "KOI8-R");
    // Exactly 2, not merely at most 2: this sample has more readings than that, as the unlimited
    // call on the next line confirms.
    EXPECT_EQ(Detector().Detect(sample, 2).answers.size(), 2u);
    EXPECT_GT(Detector().Detect(sample, 0).answers.size(), 5u);
}

// `sample` with every 10th byte replaced by `byte`.
std::string Spoiled(std::string sample, char byte) {
    // Starts at index 0 and keeps the length: a sample of 25 bytes changes at 0, 10 and 20, and an
    // empty one stays empty. The parameter is a copy, so the caller's text remains usable for
    // comparison.
    for (std::size_t i = 0; i < sample.size(); i += 10)
        sample[i] = byte;
    return sample;
}

TEST(CharsetDetector, ControlCharactersLowerTheScore) {
    // The detector knows a single charset, so no other one can win on the spoiled bytes and hide
    // the drop in score.
    const TCharsetDetector detector({DecodeCharset("KOI8-R")}, ShippedLanguageModels());
    const std::string text = Encoded(SampleText("Russian"), "KOI8-R");
    // at(0) throws if there is no answer, which fails the test instead of reading past an empty
    // list.
    const int clean = detector.Detect(text, 1).answers.at(0).score;
    // A missing answer counts as score 0. With a clean score of 90 the spoiled one must be below
    // 70, and a clean score of 20 or less could never pass.
    const TDetection spoiled = detector.Detect(Spoiled(text, '\x01'), 1);
    // So low that it may no longer be text at all.
    EXPECT_LT(spoiled.answers.empty() ? 0 : spoiled.answers[0].score, clean - 20);
}

TEST(CharsetDetector, UndefinedBytesLowerTheScore) {
    // 0xFF is no character of ISO-8859-7.
    const TCharsetDetector detector({DecodeCharset("ISO-8859-7")}, ShippedLanguageModels());
    // The encoded text has no 0xFF of its own, as the charset does not define it, so the bytes put
    // in by Spoiled are the only undefined ones.
    const std::string text = Encoded(SampleText("Greek"), "ISO-8859-7");
    const int clean = detector.Detect(text, 1).answers.at(0).score;
    const TDetection spoiled = detector.Detect(Spoiled(text, '\xFF'), 1);
    // So low that it may no longer be text at all.
    EXPECT_LT(spoiled.answers.empty() ? 0 : spoiled.answers[0].score, clean - 20);
}

} // namespace
