// Tables carry no field for their charsets, but the tables that people and
// --make-table write name them: "from-to-to.tbl" and "FROM to TO; ..."
// descriptions. The name is read first, as --make-table writes iconv's own
// names there.
#include "charsets/TableTarget.h"

#include "charsets/CharsetList.h"
#include "runtime/FileSystem.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace {

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool IsDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// The names iconv may know `written` by: as written, and for the informal
// names people give tables ("macroman", "ebcdic037", "Mac Roman") iconv's.
std::vector<std::string> CharsetSpellings(const std::string& written) {
    std::string squeezed;
    for (const char c : Upper(written))
        if (c != ' ' && c != '-' && c != '_')
            squeezed += c;
    std::vector<std::string> spellings{written};
    if (squeezed == "MACROMAN" || squeezed == "MAC")
        spellings.push_back("MACINTOSH");
    if (squeezed.rfind("EBCDIC", 0) == 0 && IsDigits(squeezed.substr(6)))
        spellings.push_back("IBM" + squeezed.substr(6));
    if (squeezed.rfind("WIN", 0) == 0 && IsDigits(squeezed.substr(3)))
        spellings.push_back("CP" + squeezed.substr(3));
    return spellings;
}

std::optional<std::string> KnownCharset(const std::string& written) {
    for (const std::string& spelling : CharsetSpellings(written))
        if (IsSingleByteCharset(spelling))
            return spelling;
    return std::nullopt;
}

// What follows the last "-to-" of the table's file name, without ".tbl"; a
// folder on the way ("/data/latin1-to-x/") says nothing.
std::string TargetOfName(const std::string& path) {
    std::string name = ExtractFileName(path);
    if (name.size() > 4 && Upper(name.substr(name.size() - 4)) == ".TBL")
        name.resize(name.size() - 4);
    const std::size_t to = Upper(name).rfind("-TO-");
    return to == std::string::npos ? "" : name.substr(to + 4);
}

// What follows the first " to " of the description, up to a ";", a "," or
// a " (".
std::string TargetOfDescription(const std::string& description) {
    const std::size_t to = description.find(" to ");
    if (to == std::string::npos)
        return "";
    std::string target = description.substr(to + 4);
    target = target.substr(
        0, std::min({target.find(';'), target.find(','), target.find(" ("), target.size()}));
    while (!target.empty() && target.back() == ' ')
        target.pop_back();
    return target;
}

} // namespace

std::string TableTarget(const std::string& tableName, const std::string& description) {
    for (const std::string& written : {TargetOfName(tableName), TargetOfDescription(description)})
        if (!written.empty())
            if (const std::optional<std::string> charset = KnownCharset(written))
                return *charset;
    return "";
}
