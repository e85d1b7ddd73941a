// The charsets a preview shows a file through when the user chose none.
#include "charsets/LikeliestCharset.h"
#include "DetectorTest.h"
#include "SampleTexts.h"
#include "charsets/DisplayCharset.h"

#include <gtest/gtest.h>

namespace {

// Compares what a user would see, not charset names: two charsets that show a file's bytes alike
// are equally good for the preview.
class PreviewCharset : public DetectorTest {
protected:
    // `bytes` as the preview shows them through `charset`.
    static std::string Shown(const std::string& bytes, const std::string& charset) {
        return TDisplayCharset(charset).Text(bytes);
    }
};

TEST_F(PreviewCharset, ATextShowsAsItWasWritten) {
    // Only the first element spells out std::pair. The list's type is deduced from it, and the
    // other elements are converted to it.
    for (const auto& [language, charset] : {std::pair{"Russian", "KOI8-R"},
                                            {"Russian", "CP866"},
                                            {"Greek", "CP1253"},
                                            {"Polish", "CP852"},
                                            {"German", "IBM1047"}}) {
        const std::string utf8 = SampleText(language);
        const std::string sample = Encoded(utf8, charset);
        const std::string likeliest = LikeliestCharset(Detector(), sample);
        EXPECT_EQ(Shown(sample, likeliest), Shown(sample, charset))
            << language << " in " << charset << " shown as " << likeliest;
    }
}

TEST_F(PreviewCharset, Latin1StandsWhereNothingIsLikelierOrItReadsAlike) {
    const std::string latin1 = Encoded(SampleText("German"), "ISO-8859-1");
    // The length of 10 keeps the zero bytes, the first of which would otherwise end the string at
    // once.
    const std::string binary("\x00\x01\x02\xFF\xFE\x00\x10\x80\x81\x00", 10);
    // The four samples reach the default by different ways: a text that reads in Latin-1 as well
    // as in any likelier charset, nothing at all, plain ASCII, and bytes that are no text.
    for (const std::string& sample : {latin1, std::string(), std::string("plain ASCII\n"), binary})
        EXPECT_EQ(LikeliestCharset(Detector(), sample), kDefaultDisplayCharset)
            << Shown(sample, "ISO-8859-1");
}

TEST_F(PreviewCharset, TheAfterSideIsInTheTablesTargetWhereItIsKnown) {
    const std::string before = Encoded(SampleText("Russian"), "CP1251");
    const std::string after = Encoded(SampleText("Russian"), "KOI8-R");

    // The target deliberately contradicts the bytes: `after` is in KOI8-R and the table is said to
    // make CP866. The side before has no such statement and goes by its bytes.
    const TDisplayCharsets known = LikeliestDisplayCharsets(Detector(), before, after, "CP866");
    EXPECT_EQ(Shown(before, known.from), Shown(before, "CP1251")) << known.from;
    // The table says so, even where the bytes read better otherwise.
    EXPECT_EQ(known.to, "CP866");

    // An empty target and a name that is no charset are treated the same: the side after is then
    // detected from its own bytes, like the side before.
    for (const std::string target : {"", "NO-SUCH-CHARSET"}) {
        const TDisplayCharsets unknown =
            LikeliestDisplayCharsets(Detector(), before, after, target);
        EXPECT_EQ(Shown(after, unknown.to), Shown(after, "KOI8-R"))
            << "target '" << target << "': " << unknown.to;
    }
}

} // namespace
