// The C library offers no call that lists its converters: the list is
// every charset of their module configuration (as iconv -l reads it) and a
// fixed set of the single-byte charset names that glibc's converters know,
// each probed at run time, so a system whose C library lacks one lists it
// not. Any other name or alias that iconv knows is still taken by the table
// maker.
#include "charsets/CharsetList.h"

#include "charsets/GconvModules.h"
#include "charsets/Iconv.h"

#include <algorithm>
#include <array>
#include <set>

namespace {

// The code points come out as 4 bytes each, so that "one character" is
// one output of that size.
constexpr char kProbeTarget[] = "UTF-32LE";
constexpr std::size_t kOneCharacter = 4;

constexpr std::array kKnownCharsets{
    // ASCII and its national variants
    "ASCII",
    "ISO646-CA",
    "ISO646-CA2",
    "ISO646-CN",
    "ISO646-CU",
    "ISO646-DE",
    "ISO646-DK",
    "ISO646-ES",
    "ISO646-ES2",
    "ISO646-FI",
    "ISO646-FR",
    "ISO646-FR1",
    "ISO646-GB",
    "ISO646-HU",
    "ISO646-IT",
    "ISO646-JP",
    "ISO646-JP-OCR-B",
    "ISO646-KR",
    "ISO646-NO",
    "ISO646-NO2",
    "ISO646-PT",
    "ISO646-PT2",
    "ISO646-SE",
    "ISO646-SE2",
    "ISO646-YU",
    // ISO 8859
    "ISO-8859-1",
    "ISO-8859-2",
    "ISO-8859-3",
    "ISO-8859-4",
    "ISO-8859-5",
    "ISO-8859-6",
    "ISO-8859-7",
    "ISO-8859-8",
    "ISO-8859-9",
    "ISO-8859-9E",
    "ISO-8859-10",
    "ISO-8859-11",
    "ISO-8859-13",
    "ISO-8859-14",
    "ISO-8859-15",
    "ISO-8859-16",
    // Windows
    "CP1250",
    "CP1251",
    "CP1252",
    "CP1253",
    "CP1254",
    "CP1255",
    "CP1256",
    "CP1257",
    "CP1258",
    "CP874",
    "WIN-SAMI-2",
    "WINBALTRIM",
    // DOS and OS/2
    "CP437",
    "CP737",
    "CP775",
    "CP850",
    "CP852",
    "CP855",
    "CP856",
    "CP857",
    "CP858",
    "CP860",
    "CP861",
    "CP862",
    "CP863",
    "CP864",
    "CP865",
    "CP866",
    "CP869",
    "CP922",
    "CP1046",
    "CP1124",
    "CP1125",
    "CP1129",
    "CP1161",
    "CP1162",
    "CP1163",
    "CP1164",
    "IBM848",
    "IBM851",
    "IBM866NAV",
    "IBM868",
    "IBM901",
    "IBM902",
    "IBM921",
    "IBM1004",
    "IBM1008",
    "IBM1133",
    "MIK",
    // EBCDIC
    "IBM037",
    "IBM038",
    "IBM256",
    "IBM273",
    "IBM274",
    "IBM275",
    "IBM277",
    "IBM278",
    "IBM280",
    "IBM281",
    "IBM284",
    "IBM285",
    "IBM290",
    "IBM297",
    "IBM420",
    "IBM423",
    "IBM424",
    "IBM500",
    "IBM803",
    "IBM870",
    "IBM871",
    "IBM875",
    "IBM880",
    "IBM891",
    "IBM903",
    "IBM904",
    "IBM905",
    "IBM918",
    "IBM1025",
    "IBM1026",
    "IBM1047",
    "IBM1097",
    "IBM1112",
    "IBM1122",
    "IBM1123",
    "IBM1130",
    "IBM1132",
    "IBM1137",
    "IBM1140",
    "IBM1141",
    "IBM1142",
    "IBM1143",
    "IBM1144",
    "IBM1145",
    "IBM1146",
    "IBM1147",
    "IBM1148",
    "IBM1149",
    "IBM1153",
    "IBM1154",
    "IBM1155",
    "IBM1156",
    "IBM1157",
    "IBM1158",
    "IBM1160",
    "IBM1166",
    "IBM1167",
    "IBM4517",
    "IBM4899",
    "IBM4909",
    "IBM4971",
    "IBM5347",
    "IBM9030",
    "IBM9066",
    "IBM9448",
    "IBM12712",
    "IBM16804",
    "EBCDIC-AT-DE",
    "EBCDIC-AT-DE-A",
    "EBCDIC-CA-FR",
    "EBCDIC-DK-NO",
    "EBCDIC-DK-NO-A",
    "EBCDIC-ES",
    "EBCDIC-ES-A",
    "EBCDIC-ES-S",
    "EBCDIC-FI-SE",
    "EBCDIC-FI-SE-A",
    "EBCDIC-FR",
    "EBCDIC-IS-FRISS",
    "EBCDIC-IT",
    "EBCDIC-PT",
    "EBCDIC-UK",
    "EBCDIC-US",
    "EBCDIC-BE",
    "EBCDIC-BR",
    "EBCDIC-CYRILLIC",
    "EBCDIC-GREEK",
    "EBCDIC-INT",
    "EBCDIC-JP-E",
    "EBCDIC-JP-KANA",
    // Cyrillic, Greek and others
    "KOI8-R",
    "KOI8-U",
    "KOI8-RU",
    "KOI8-T",
    "KOI-8",
    "ECMA-CYRILLIC",
    "PT154",
    "RK1048",
    "GREEK7",
    "GREEK7-OLD",
    "GREEK-CCITT",
    "ARMSCII-8",
    "GEORGIAN-ACADEMY",
    "GEORGIAN-PS",
    "TIS-620",
    "TCVN5712-1",
    "VISCII",
    "ISIRI-3342",
    "ASMO_449",
    "CSN_369103",
    "IEC_P27-1",
    "INIS",
    "INIS-8",
    "INIS-CYRILLIC",
    "ISO_5427",
    "ISO_5427-EXT",
    "ISO_5428",
    "ISO-IR-197",
    "ISO-IR-209",
    "ISO_10367-BOX",
    "ISO_11548-1",
    "NATS-DANO",
    "NATS-SEFI",
    "BRF",
    "TS-5881",
    "CWI",
    "DEC-MCS",
    // Macintosh
    "MACINTOSH",
    "MAC-CENTRALEUROPE",
    "MAC-CYRILLIC",
    "MAC-IS",
    "MAC-SAMI",
    "MAC-UK",
    "MACUKRAINIAN",
    "MS-MAC-CYRILLIC",
    // HP
    "HP-ROMAN8",
    "HP-ROMAN9",
    "HP-GREEK8",
    "HP-THAI8",
    "HP-TURKISH8",
};

} // namespace

bool IsSingleByteCharset(const std::string& name) {
    // An empty name is the locale's charset to iconv, not a charset's name.
    if (name.empty())
        return false;
    try {
        TIconv decoder(name, kProbeTarget);
        for (unsigned value = 0; value < 256; ++value) {
            const TIconvResult result = decoder.Convert(std::string(1, static_cast<char>(value)));
            if (result.outcome == TIconvOutcome::Incomplete)
                return false;
            // No output (a shift between states) or more than one character
            // is not a byte that a table can map on its own.
            if (result.outcome == TIconvOutcome::Converted && result.output.size() != kOneCharacter)
                return false;
        }
        return true;
    } catch (const ECharsetError&) {
        return false;
    }
}

std::vector<std::string> SingleByteCharsets() {
    // The fixed names as users know them (CP437 rather than IBM437), and
    // every other charset of the converters' configuration under its own
    // name, so that a system whose configuration cannot be read still lists
    // the fixed ones.
    const TGconvNames gconv = SystemGconvNames();
    std::set<std::string> candidates(kKnownCharsets.begin(), kKnownCharsets.end());
    std::set<std::string> covered;
    for (const std::string& name : candidates)
        covered.insert(CanonicalCharset(gconv, name));
    for (const std::string& charset : gconv.charsets)
        if (covered.count(charset) == 0)
            candidates.insert(charset);
    std::vector<std::string> names;
    for (const std::string& name : candidates)
        if (IsSingleByteCharset(name))
            names.push_back(name);
    return names;
}
