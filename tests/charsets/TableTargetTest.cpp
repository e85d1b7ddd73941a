// The charset a table converts into, read from its name and description.
#include "charsets/TableTarget.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Checks which charset TableTarget reads from a table's file name, or from its description where
// the name yields none. Each case holds both inputs and the expected target, empty when there is
// none, and the single parameterised test compares them.
struct TTargetCase {
    const char* name;
    const char* tableName;
    const char* description;
    const char* target;
};

// GoogleTest finds this overload by argument lookup; otherwise it would print a failing case as
// raw bytes or pointers.
void PrintTo(const TTargetCase& targetCase, std::ostream* out) {
    *out << targetCase.name;
}

class TableTargets : public testing::TestWithParam<TTargetCase> {};

TEST_P(TableTargets, AreReadFromTheNameOrElseTheDescription) {
    const TTargetCase& targetCase = GetParam();
    EXPECT_EQ(TableTarget(targetCase.tableName, targetCase.description), targetCase.target);
}

// In "iso-8859-1-to-to-cp1252.tbl" cutting at the first "-to-" would leave "to-cp1252", so the
// last one has to count. "a-to-b.tbl" names no known charset, so its description decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableTargets,
    testing::Values(
        TTargetCase{"MadeTableName", "cp1251-to-koi8-r.tbl", "", "koi8-r"},
        TTargetCase{"AliasInName", "cp850-to-latin1.tbl", "", "latin1"},
        TTargetCase{"NameWithoutExtension", "cp866-to-koi8r", "", "koi8r"},
        TTargetCase{"MacRoman", "latin1-to-macroman.tbl", "", "MACINTOSH"},
        TTargetCase{"EbcdicCodePage", "latin1-to-ebcdic037.tbl", "", "IBM037"},
        TTargetCase{"LastToCounts", "iso-8859-1-to-to-cp1252.tbl", "", "cp1252"},
        TTargetCase{"DescriptionUpToSemicolon", "mine.tbl",
                    "Windows-1251 to KOI8-R; the 58 bytes that KOI8-R cannot hold pass", "KOI8-R"},
        TTargetCase{"DescriptionUpToParenthesis", "mine.tbl",
                    "IBM PC code page 850 to ISO-8859-1 (Latin-1); the 32 bytes", "ISO-8859-1"},
        TTargetCase{"NameBeforeDescription", "koi8r-to-cp1251.tbl", "CP866 to KOI8-R", "cp1251"},
        TTargetCase{"UnknownNameThenDescription", "a-to-b.tbl", "CP866 to KOI8-R", "KOI8-R"},
        TTargetCase{"NotACharset", "ascii-lower-to-upper.tbl",
                    "ASCII lower case to upper case: a-z become A-Z, every other byte", ""},
        TTargetCase{"NoTarget", "rot13.tbl", "ROT13 on ASCII letters", ""},
        TTargetCase{"MultiByteTarget", "cp1251-to-utf-8.tbl", "", ""},
        TTargetCase{"EmptyTarget", "cp1251-to-.tbl", "", ""}),
    [](const testing::TestParamInfo<TTargetCase>& testInfo) {
        // GoogleTest accepts only unique names of letters and digits here, so a new case needs a
        // name without hyphens or spaces.
        return std::string(testInfo.param.name);
    });

} // namespace
