// --list-charsets and --make-table, the made tables compared byte by byte
// with the C library's iconv itself.
#include "CliFixture.h"

#include "engine/ConversionTable.h"

#include "Files.h"

#include <gmock/gmock.h>

#include <iconv.h>

#include <algorithm>
#include <optional>

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// The one byte that iconv makes of `source` going from `from` to `to`, when
// it makes exactly one and exactly; asked here directly, not through the
// program's code.
std::optional<std::uint8_t> IconvByte(const std::string& from, const std::string& to,
                                      std::uint8_t source) {
    iconv_t cd = iconv_open(to.c_str(), from.c_str());
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << from << " to " << to;
    char in = static_cast<char>(source);
    char out[16];
    char* inPtr = &in;
    char* outPtr = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    // iconv returns how many characters it converted inexactly, or size_t(-1) on an error. Zero
    // therefore means both success and an exact conversion.
    const std::size_t count = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    // A call without input makes the converter write what it still holds back, such as a letter
    // waiting for a combining mark. Without it, such a byte would seem to give no output.
    const bool flushed = iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == 0;
    iconv_close(cd);
    // Two bytes of output, or none, count as no counterpart, because a table has room for exactly
    // one byte per source byte.
    if (count != 0 || !flushed || outPtr - out != 1)
        return std::nullopt;
    return static_cast<std::uint8_t>(out[0]);
}

// A conversion to check. The separate name is needed because googletest allows only letters,
// digits and underscores in the name of a case, and most charset names here have a dash or could
// not tell the direction.
struct TPair {
    const char* name;
    const char* from;
    const char* to;
};

// The charsets must be single-byte ones, since --make-table refuses others. ASCII as a source
// defines only half of the byte values, so that pair covers a table with many bytes unmapped.
const TPair kPairs[] = {
    {"Ebcdic037ToLatin1", "IBM037", "ISO-8859-1"},
    {"Latin1ToEbcdic037", "ISO-8859-1", "IBM037"},
    {"Ebcdic500ToCp1252", "IBM500", "CP1252"},
    {"Ebcdic1047ToLatin9", "IBM1047", "ISO-8859-15"},
    {"Ebcdic273ToCp850", "IBM273", "CP850"},
    {"Ebcdic1140To037", "IBM1140", "IBM037"},
    {"Cp437ToLatin1", "CP437", "ISO-8859-1"},
    {"Cp850ToCp1252", "CP850", "CP1252"},
    {"Cp852ToLatin2", "CP852", "ISO-8859-2"},
    {"Cp866ToKoi8r", "CP866", "KOI8-R"},
    {"Cp737ToGreek", "CP737", "ISO-8859-7"},
    {"Cp1250ToLatin2", "CP1250", "ISO-8859-2"},
    {"Cp1251ToKoi8u", "CP1251", "KOI8-U"},
    {"Cp1253ToGreek", "CP1253", "ISO-8859-7"},
    {"Cp1257ToLatin4", "CP1257", "ISO-8859-4"},
    {"Latin1ToLatin9", "ISO-8859-1", "ISO-8859-15"},
    {"Latin5ToCp1254", "ISO-8859-9", "CP1254"},
    {"CyrillicToCp1251", "ISO-8859-5", "CP1251"},
    {"Koi8rToCp1251", "KOI8-R", "CP1251"},
    {"Koi8uToCp866", "KOI8-U", "CP866"},
    {"MacRomanToCp1252", "MACINTOSH", "CP1252"},
    {"MacCyrillicToKoi8r", "MAC-CYRILLIC", "KOI8-R"},
    {"Latin2ToMacCentralEurope", "ISO-8859-2", "MAC-CENTRALEUROPE"},
    {"AsciiToEbcdic037", "ASCII", "IBM037"},
    {"HebrewToCp1255", "ISO-8859-8", "CP1255"},
};

// CliTest is a googletest fixture already, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class MadeTable : public CliTest, public ::testing::WithParamInterface<TPair> {};

// Makes the table with the program, loads it with the engine's own loader and compares the 256
// entries with what IconvByte answers. The test thus covers the written format as well as the
// values.
TEST_P(MadeTable, EqualsIconvOnEveryByteThatConverts) {
    const TPair& pair = GetParam();
    TCliResult result = Run({"--make-table", pair.from, pair.to, "-o", "made.tbl"});
    ASSERT_EQ(result.status, 0) << result.err;
    TTranslationMap map{};
    ASSERT_TRUE(LoadConversionTable(m_Work + "made.tbl", map));
    int unmapped = 0;
    for (unsigned value = 0; value < 256; ++value) {
        const auto source = static_cast<std::uint8_t>(value);
        const std::optional<std::uint8_t> expected = IconvByte(pair.from, pair.to, source);
        unmapped += expected ? 0 : 1;
        // A byte without a counterpart must stand for itself. From ASCII to IBM037, byte 0x80 does
        // not convert, so map[0x80] has to be 0x80.
        EXPECT_EQ(map[value], expected.value_or(source)) << "byte " << value;
    }
    const std::string text = ReadBytes(m_Work + "made.tbl");
    EXPECT_THAT(text, StartsWith(std::string(pair.from) + " to " + pair.to));
    // The sentence looked for is in the plural, so it is checked only from two bytes up. For ASCII
    // to IBM037 it must say 128 bytes, the values 0x80 to 0xFF.
    if (unmapped > 1) {
        EXPECT_THAT(CrLfLines(text).at(0),
                    HasSubstr(std::to_string(unmapped) + " bytes have no counterpart in " +
                              pair.to + " and pass unchanged"));
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, MadeTable, ::testing::ValuesIn(kPairs), TCaseName());

// Without an output option the table itself is the standard output; with one, standard output
// stays empty. Comparing the two runs byte by byte also shows that line ends are not changed on
// either way.
TEST_F(CliTest, MakeTableWritesToStandardOutputTheSameAsToAFile) {
    TCliResult toOut = Run({"--make-table", "CP1251", "KOI8-R"});
    TCliResult toFile = Run({"--make-table", "CP1251", "KOI8-R", "--output=t.tbl"});
    EXPECT_EQ(toOut.status, 0);
    EXPECT_EQ(toFile.status, 0);
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(ReadBytes(m_Work + "t.tbl"), toOut.out);
    EXPECT_THAT(toOut.out, StartsWith("CP1251 to KOI8-R, made from the system's iconv "
                                      "converters; "));
    EXPECT_THAT(CrLfLines(toOut.out), Contains("$C0=$E1")); // Cyrillic small "a"
    EXPECT_TRUE(Logs().empty());
}

TEST_F(CliTest, MakeTableNeverReplacesAFile) {
    Input("taken.tbl", "keep");
    MakeDir(m_Work + "folder.tbl");
    // A folder of that name blocks the output just as a file does. Both end with status 1, for
    // work that failed, not the 2 of a wrong command line.
    for (const char* name : {"taken.tbl", "folder.tbl"}) {
        TCliResult result = Run({"--make-table", "IBM037", "ISO-8859-1", "-o", name});
        EXPECT_EQ(result.status, 1) << name;
        EXPECT_THAT(result.err, HasSubstr("exists already: nothing written")) << name;
    }
    EXPECT_EQ(ReadBytes(m_Work + "taken.tbl"), "keep");
    // The folder is not created on the way: a missing parent is an error of its own, with another
    // message than the one for an existing name.
    TCliResult missingFolder =
        Run({"--make-table", "IBM037", "ISO-8859-1", "-o", "nowhere/new.tbl"});
    EXPECT_EQ(missingFolder.status, 1);
    EXPECT_THAT(missingFolder.err, HasSubstr("cannot write 'nowhere/new.tbl': Invalid filename"));
}

// Arguments that --make-table or --list-charsets must refuse, with a part of the message expected,
// not the whole of it.
struct TCharsetFault {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class MakeTableFault : public CliTest, public ::testing::WithParamInterface<TCharsetFault> {};

TEST_P(MakeTableFault, IsAUsageErrorNamingTheCharset) {
    TCliResult result = Run(GetParam().args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_THAT(result.err, HasSubstr(GetParam().message));
    // Matters for the cases that name t.tbl as output: the charsets have to be checked before the
    // file is created.
    EXPECT_FALSE(Exists(m_Work + "t.tbl"));
}

// A multi-byte charset is refused on either side, as FROM (SHIFT_JIS) and as TO (UTF-8, UTF-16).
// The last three cases are faults in how options are combined, not in a charset.
INSTANTIATE_TEST_SUITE_P(
    Cli, MakeTableFault,
    ::testing::Values(
        TCharsetFault{"UnknownFrom",
                      {"--make-table", "NO-SUCH", "CP1252", "-o", "t.tbl"},
                      "convertor-cli: unknown charset 'NO-SUCH'"},
        TCharsetFault{"MultiByteTo",
                      {"--make-table", "CP1252", "UTF-8", "-o", "t.tbl"},
                      "convertor-cli: 'UTF-8' is not a single-byte charset"},
        TCharsetFault{"ShiftJis",
                      {"--make-table", "SHIFT_JIS", "CP1252"},
                      "'SHIFT_JIS' is not a single-byte charset"},
        TCharsetFault{
            "Utf16", {"--make-table", "CP1252", "UTF-16"}, "'UTF-16' is not a single-byte charset"},
        TCharsetFault{"OneCharset",
                      {"--make-table", "CP1252"},
                      "--make-table needs two charsets, FROM and TO"},
        TCharsetFault{"OutputWithoutMakeTable",
                      {"-o", "t.tbl", "--list-charsets"},
                      "-o is for --make-table only"},
        TCharsetFault{"TwoTasks", {"--check", "--list-charsets"}, "each stand alone"}),
    TCaseName());

TEST_F(CliTest, ListCharsetsGivesSingleByteCharsetsSorted) {
    TCliResult result = Run({"--list-charsets"});
    EXPECT_EQ(result.status, 0);
    const std::vector<std::string> names = LfLines(result.out);
    // std::is_sorted compares the strings byte by byte, so the order expected does not depend on
    // the locale: "CP1250" comes before "CP437".
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (const char* name : {"IBM037", "IBM1047", "CP437", "CP850", "CP866", "CP1251", "CP1252",
                             "ISO-8859-1", "ISO-8859-15", "KOI8-R", "KOI8-U", "MACINTOSH"})
        EXPECT_THAT(names, Contains(name));
    for (const char* name : {"UTF-8", "UTF-16", "SHIFT_JIS", "EUC-JP", "GB18030", "ISO-2022-JP"})
        EXPECT_THAT(names, Not(Contains(name)));
    // Each one listed is taken by --make-table.
    TCliResult made = Run({"--make-table", names.front(), names.back()});
    EXPECT_EQ(made.status, 0) << made.err;
    EXPECT_TRUE(Logs().empty());
}

} // namespace

TEST_F(CliTest, AnEmptyCharsetNameIsRefused) {
    // iconv would take it for the locale's charset.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--make-table", "", "CP1252"},
          std::vector<std::string>{"--make-table", "CP1252", ""}}) {
        const TCliResult result = Run(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.err, HasSubstr("a charset name cannot be empty"));
        EXPECT_EQ(result.out, "");
    }
}

// A table of one's own that moves every byte, reversed: converting through
// both gives back every byte.
TEST_F(CliTest, TheReverseOfAOneToOneTableUndoesIt) {
    std::string table = "rotate\r\n";
    // Adding 3 modulo 256 gives every byte a different target, which a reversible table needs. The
    // top wraps round: 253 becomes 0, 254 becomes 1 and 255 becomes 2.
    for (int byte = 0; byte < 256; ++byte)
        table += std::to_string(byte) + " = " + std::to_string((byte + 3) % 256) + "\r\n";
    WriteBytes(m_Work + "rotate.tbl", table);

    const TCliResult reversed = Run({"--make-table", "--reverse", "rotate.tbl", "-o", "back.tbl"});
    ASSERT_EQ(reversed.status, 0) << reversed.err;
    TTranslationMap forward{};
    TTranslationMap back{};
    ASSERT_TRUE(LoadConversionTable(m_Work + "rotate.tbl", forward));
    ASSERT_TRUE(LoadConversionTable(m_Work + "back.tbl", back));
    // Goes through both maps: 253 goes forward to 0, and the reversed table must take 0 back to
    // 253.
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(back[forward[static_cast<std::size_t>(byte)]], byte);
    EXPECT_THAT(ReadBytes(m_Work + "back.tbl"), StartsWith("Reverse of rotate.tbl\r\n"));
}

TEST_F(CliTest, AReversedTableThatMergesBytesIsRefusedNamingThem) {
    // Only two bytes are listed, and the others keep their own value. So 65 ($41) becomes $61
    // while $61 stays $61, and no reverse could tell them apart; the same happens with $42 and
    // $62.
    WriteBytes(m_Work + "merge.tbl", "merge\r\n65=97\r\n66=98\r\n");
    const TCliResult result = Run({"--make-table", "--reverse", "merge.tbl", "-o", "out.tbl"});
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, HasSubstr("$41 and $61 both become $61; $42 and $62 both become $62"));
    EXPECT_FALSE(Exists(m_Work + "out.tbl"));
}

TEST_F(CliTest, ReverseTakesOneTableAndOnlyWithMakeTable) {
    EXPECT_EQ(Run({"--make-table", "--reverse", "a.tbl", "b.tbl"}).status, 2);
    EXPECT_EQ(Run({"--reverse", "a.tbl"}).status, 2);
    // A table that cannot be loaded is reported with status 2, like a wrong argument. The message
    // is checked as well, since the status alone would not tell it from the two faults above.
    const TCliResult missing = Run({"--make-table", "--reverse", "missing.tbl"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_THAT(missing.err, HasSubstr("does not load"));
}

// Charsets that a fixed list once left out although --make-table took them:
// the list now comes from the converters' own configuration.
TEST_F(CliTest, ListCharsetsHasEveryCharsetOfTheConverters) {
    const TCliResult result = Run({"--list-charsets"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> names = LfLines(result.out);
    for (const char* name : {"CP770", "CP771", "CP772", "CP773", "CP774", "GOST_19768-74",
                             "ISO_2033", "LATIN-GREEK", "LATIN-GREEK-1", "CP1252"}) {
        EXPECT_THAT(names, Contains(name));
        // With no -o the table goes to standard output, so the runs leave no file that would stop
        // the next one. Bytes without a counterpart in CP1252 do not make a run fail.
        EXPECT_EQ(Run({"--make-table", name, "CP1252"}).status, 0) << name;
    }
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST_F(CliTest, ListCharsetsWithAliasesGivesEachCharsetsOtherNames) {
    const TCliResult result = Run({"--list-charsets", "--aliases"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(LfLines(result.out), Contains("CP1252: MS-ANSI, WINDOWS-1252"));
    // The line feed in front ties the match to the start of a line, where the charset's main name
    // stands, and not to an alias further on.
    EXPECT_THAT(result.out, HasSubstr("\nISO-8859-1: "));
    // The separators on both sides make this the whole alias: "LATIN10" or a longer name ending in
    // LATIN1 would not match.
    EXPECT_THAT(result.out, HasSubstr(", LATIN1,"));
    EXPECT_EQ(Run({"--aliases"}).status, 2);
}
