// The running text that the model generator takes from a manual page.
#include "RoffText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TRoffCase {
    const char* name;
    // Manual page source as it stands in the file. The backslashes are doubled only for C++, so
    // "\\fB" is the escape \fB.
    const char* roff;
    const char* text;
};

void PrintTo(const TRoffCase& c, std::ostream* out) {
    *out << c.name;
}

class RoffCase : public testing::TestWithParam<TRoffCase> {};

TEST_P(RoffCase, GivesTheTextAReaderSees) {
    EXPECT_EQ(RoffText(GetParam().roff), GetParam().text);
}

// Macros lose their name and keep their words, while glyph escapes become blanks instead of
// characters. In "a\\(emb" the escape takes exactly the two letters "em", so the b is text again
// and the result is "a b". The zero-width escape leaves nothing, not even a blank, and the dot
// after it does not start a request.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoffCase,
    testing::Values(TRoffCase{"PlainLine", "Größe der Datei\n", "Größe der Datei\n"},
                    TRoffCase{"MacroKeepsItsWords", ".SH BESCHREIBUNG\n", "BESCHREIBUNG\n"},
                    TRoffCase{"RequestAloneIsDropped", ".PP\nText\n", "Text\n"},
                    TRoffCase{"CommentLineIsDropped", ".\\\" Copyright 2020\nText\n", "Text\n"},
                    TRoffCase{"CommentAtLineEnd", "Text \\\" note\n", "Text \n"},
                    TRoffCase{"FontEscapes", "\\fBfett\\fR und \\f(CWcode\\fP\n",
                              "fett und code\n"},
                    TRoffCase{"GlyphEscapeIsABlank", "a\\(emb \\[u00E4]c\n", "a b  c\n"},
                    TRoffCase{"SizeEscape", "\\s-1KLEIN\\s+1 gross\n", "KLEIN gross\n"},
                    TRoffCase{"HyphenEscapeIsABlank", "\\-\\-help\n", "  help\n"},
                    TRoffCase{"ZeroWidthEscape", "\\&.dot\n", ".dot\n"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
