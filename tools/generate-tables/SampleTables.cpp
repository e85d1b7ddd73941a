// The list of sample tables and their descriptions; their text is written
// as every made table's is.
#include "SampleTables.h"

#include "charsets/TableText.h"

namespace {

// A code page as iconv names it and as the description names it.
struct TCodePage {
    // The name handed to CodePageMapping for the conversion itself; the other two names only reach
    // the description.
    const char* iconvName;
    const char* longName;
    // Read only when this page is the target, in the part of the description after the semicolon.
    const char* shortName;
};

const TCodePage kEbcdic037{"IBM037", "EBCDIC code page 037", "code page 037"};
const TCodePage kLatin1{"ISO-8859-1", "ISO-8859-1 (Latin-1)", "ISO-8859-1"};
const TCodePage kCp850{"IBM850", "IBM PC code page 850", "code page 850"};
const TCodePage kCp866{"IBM866", "Cyrillic code page 866", "code page 866"};
const TCodePage kKoi8r{"KOI8-R", "KOI8-R", "KOI8-R"};
const TCodePage kCp1251{"CP1251", "Windows-1251", "Windows-1251"};
const TCodePage kMacRoman{"MACINTOSH", "Mac Roman", "Mac Roman"};

// The description is worded from the count of unmapped bytes, so it follows the mapping. With a
// count of 0, kEbcdic037 to kLatin1 gives "EBCDIC code page 037 to ISO-8859-1 (Latin-1); every
// byte has its counterpart in ISO-8859-1".
TSampleTable CodePageTable(const std::string& fileName, const TCodePage& from,
                           const TCodePage& to) {
    TByteMapping mapping = CodePageMapping(from.iconvName, to.iconvName);
    const int unmapped = UnmappedCount(mapping);
    // The names are plain C strings, which + cannot join, so one operand has to be made a
    // std::string first.
    std::string description = std::string(from.longName) + " to " + to.longName + "; ";
    if (unmapped == 0)
        description += std::string("every byte has its counterpart in ") + to.shortName;
    else if (unmapped == 1)
        description +=
            std::string("the one byte that ") + to.shortName + " cannot hold passes unchanged";
    else
        description += "the " + std::to_string(unmapped) + " bytes that " + to.shortName +
                       " cannot hold pass unchanged";
    return {fileName, description, mapping};
}

// Maps each character of `from` to the character at the same place in `to`;
// every other byte passes unchanged.
TSampleTable LetterTable(const std::string& fileName, const std::string& description,
                         const std::string& from, const std::string& to) {
    // Only the bytes listed in `from` are written below; the rest keep what a default TByteMapping
    // holds, and the descriptions rely on that being the byte itself.
    TByteMapping mapping;
    // `to` must be at least as long as `from`, since its length is not checked. With kUpper and
    // kLower, i = 0 sets entry 65 ('A') to 97 ('a').
    for (std::size_t i = 0; i < from.size(); ++i)
        mapping[static_cast<std::uint8_t>(from[i])] = static_cast<std::uint8_t>(to[i]);
    // The casts to an unsigned byte matter where char is signed: a character above 127 would
    // otherwise become a huge index.
    return {fileName, description, mapping};
}

const std::string kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string kLower = "abcdefghijklmnopqrstuvwxyz";
// Lined up with kUpper place by place: 'A' meets 'N', and 'N', at place 13, meets 'A' again, so
// applying the table twice restores the text.
const std::string kUpperRot13 = "NOPQRSTUVWXYZABCDEFGHIJKLM";
const std::string kLowerRot13 = "nopqrstuvwxyzabcdefghijklm";

} // namespace

std::vector<TSampleTable> SampleTables() {
    // File names must differ, because each table is written under its own name and a repeated one
    // would overwrite the earlier file.
    return {
        CodePageTable("ebcdic037-to-latin1.tbl", kEbcdic037, kLatin1),
        CodePageTable("latin1-to-ebcdic037.tbl", kLatin1, kEbcdic037),
        CodePageTable("cp850-to-latin1.tbl", kCp850, kLatin1),
        CodePageTable("latin1-to-cp850.tbl", kLatin1, kCp850),
        CodePageTable("cp866-to-koi8r.tbl", kCp866, kKoi8r),
        CodePageTable("koi8r-to-cp866.tbl", kKoi8r, kCp866),
        CodePageTable("cp1251-to-koi8r.tbl", kCp1251, kKoi8r),
        CodePageTable("koi8r-to-cp1251.tbl", kKoi8r, kCp1251),
        CodePageTable("macroman-to-latin1.tbl", kMacRoman, kLatin1),
        CodePageTable("latin1-to-macroman.tbl", kLatin1, kMacRoman),
        LetterTable("ascii-upper-to-lower.tbl",
                    "ASCII upper case to lower case: A-Z become a-z, every other byte passes "
                    "unchanged",
                    kUpper, kLower),
        LetterTable("ascii-lower-to-upper.tbl",
                    "ASCII lower case to upper case: a-z become A-Z, every other byte passes "
                    "unchanged",
                    kLower, kUpper),
        LetterTable("rot13.tbl",
                    "ROT13 on ASCII letters: A-Z and a-z move 13 places round the alphabet, "
                    "every other byte passes unchanged",
                    kUpper + kLower, kUpperRot13 + kLowerRot13),
    };
}

std::string TableText(const TSampleTable& table) {
    // Two arguments select the overload from charsets/TableText.h, so this is not a call to
    // itself.
    return TableText(table.description, table.mapping);
}
