// find -iname patterns: each construct against names that it must and must
// not match, the same in any locale.
#include "batch/FindPattern.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Runs one pattern against one file name per row and compares the answer of MatchesFindPattern
// with the expected one. Most constructs have a row that matches and a near miss that does not, so
// loosening a rule fails as surely as tightening it. The tests at the end cover TFindPatterns,
// which combines wanted and excluded patterns into one decision about a name.
struct TPatternCase {
    const char* name;
    std::string pattern;
    std::string fileName;
    bool matches;
};

// GoogleTest finds this through the type's namespace and uses it to show the row when a check
// fails.
void PrintTo(const TPatternCase& value, std::ostream* os) {
    *os << value.name << ": '" << value.pattern << "' against '" << value.fileName << "'";
}

// Test names may hold only letters, digits and underscores and must differ within the suite, so
// the row's own name is used and not its pattern.
std::string CaseName(const testing::TestParamInfo<TPatternCase>& param) {
    return param.param.name;
}

} // namespace

class FindPatternTest : public testing::TestWithParam<TPatternCase> {};

TEST_P(FindPatternTest, MatchesAsFindInameDoes) {
    const TPatternCase& c = GetParam();
    // The file name comes first and the pattern second; both are strings, so swapping them would
    // still compile.
    EXPECT_EQ(MatchesFindPattern(c.fileName, c.pattern), c.matches);
}

// In StarsBacktrack the stars take x, y and zb, and without the final c nothing is left for the
// pattern's last letter. A question mark takes one character, not one byte: it covers both bytes
// of c3 a9, while a lone e9, which is not valid UTF-8, counts as one character too. The Greek
// range must compare code points, U+03BB lying between U+03B1 and U+03C9. A bracket that is never
// closed stands for itself, so the pattern [ab matches only that text.
INSTANTIATE_TEST_SUITE_P(
    Batch, FindPatternTest,
    testing::Values(TPatternCase{"StarAny", "*.txt", "notes.txt", true},
                    TPatternCase{"StarOtherEnd", "*.txt", "notes.txt.bak", false},
                    TPatternCase{"StarEmpty", "a*b", "ab", true},
                    TPatternCase{"StarsBacktrack", "*a*b*c", "xaybzbc", true},
                    TPatternCase{"StarsNoMatch", "*a*b*c", "xaybzb", false},
                    TPatternCase{"StarTakesLeadingDot", "*", ".hidden", true},
                    TPatternCase{"CaseIgnored", "*.TXT", "Notes.txt", true},
                    TPatternCase{"QuestionOne", "a?c", "abc", true},
                    TPatternCase{"QuestionNotNone", "a?c", "ac", false},
                    TPatternCase{"QuestionNotTwo", "a?c", "abbc", false},
                    TPatternCase{"QuestionUtf8Character", "caf?", "caf\xc3\xa9", true},
                    TPatternCase{"QuestionRawByte", "caf?", "caf\xe9", true},
                    TPatternCase{"SetMember", "[abc].txt", "b.txt", true},
                    TPatternCase{"SetNonMember", "[abc].txt", "d.txt", false},
                    TPatternCase{"SetCaseIgnored", "[abc].txt", "B.txt", true},
                    TPatternCase{"SetUpperCaseIgnored", "[A-C].txt", "b.txt", true},
                    TPatternCase{"Range", "file[0-9]", "file7", true},
                    TPatternCase{"RangeOutside", "file[0-9]", "filex", false},
                    TPatternCase{"NegatedBang", "[!0-9]*", "a1", true},
                    TPatternCase{"NegatedBangMember", "[!0-9]*", "1a", false},
                    TPatternCase{"NegatedCaret", "[^a]", "b", true},
                    TPatternCase{"NegatedCaseIgnored", "[!a]", "A", false},
                    TPatternCase{"BracketFirstInSet", "[]x]", "]", true},
                    TPatternCase{"DashLastInSet", "[a-]", "-", true},
                    TPatternCase{"UnclosedBracketIsItself", "[ab", "[ab", true},
                    TPatternCase{"UnclosedBracketNotSet", "[ab", "a", false},
                    TPatternCase{"EscapedStar", "a\\*", "a*", true},
                    TPatternCase{"EscapedStarNotAny", "a\\*", "ab", false},
                    TPatternCase{"EscapedQuestion", "\\?", "x", false},
                    TPatternCase{"Utf8InSet", "[\xc3\xa9\xc3\xa8]t\xc3\xa9", "\xc3\xa8t\xc3\xa9",
                                 true},
                    TPatternCase{"Utf8RangeInSet", "[\xce\xb1-\xcf\x89]", "\xce\xbb", true},
                    TPatternCase{"WholeNameOnly", "a", "ba", false},
                    TPatternCase{"EmptyPatternEmptyOnly", "", "a", false}),
    CaseName);

TEST(FindPatterns, SeveralNamesMeanAnyAndExcludesLeaveOut) {
    // The first list holds the wanted names, the second the excluded ones.
    const TFindPatterns patterns{{"*.txt", "*.md"}, {"draft*", "*~"}};
    EXPECT_TRUE(patterns.Takes("a.txt"));
    EXPECT_TRUE(patterns.Takes("README.MD"));
    EXPECT_FALSE(patterns.Takes("a.csv"));
    // This name does match *.txt, so only the exclusion can turn it away, and only if draft*
    // ignores case.
    EXPECT_FALSE(patterns.Takes("Draft.txt"));
    EXPECT_FALSE(patterns.Takes("a.txt~"));
}

TEST(FindPatterns, NoNameTakesAllButTheExcluded) {
    const TFindPatterns patterns{{}, {"*.bak"}};
    EXPECT_TRUE(patterns.Takes("anything"));
    EXPECT_FALSE(patterns.Takes("old.BAK"));
    // With both lists empty there is nothing to match and nothing to exclude, so every name is
    // taken.
    EXPECT_TRUE(TFindPatterns{}.Takes("x"));
}
