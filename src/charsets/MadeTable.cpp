#include "charsets/MadeTable.h"

#include "charsets/CharsetList.h"
#include "charsets/Iconv.h"
#include "charsets/TableText.h"

#include <cctype>

namespace {

// Raises ECharsetError when `name` is no charset that a table can be made of.
void CheckCharset(const std::string& name) {
    // iconv takes an empty name for the locale's charset: a table made from
    // it would depend on the environment of whoever made it.
    if (name.empty())
        throw ECharsetError("a charset name cannot be empty");
    if (IsSingleByteCharset(name))
        return;
    try {
        TIconv probe(name, "UTF-32LE");
    } catch (const ECharsetError&) {
        throw ECharsetError("unknown charset '" + name + "'");
    }
    throw ECharsetError("'" + name + "' is not a single-byte charset");
}

std::string Description(const std::string& from, const std::string& to, int unmapped) {
    std::string text = from + " to " + to + ", made from the system's iconv converters; ";
    if (unmapped == 0)
        return text + "every byte has its counterpart in " + to;
    if (unmapped == 1)
        return text + "1 byte has no counterpart in " + to + " and passes unchanged";
    return text + std::to_string(unmapped) + " bytes have no counterpart in " + to +
           " and pass unchanged";
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

TMadeTable MakeTable(const std::string& fromCharset, const std::string& toCharset) {
    CheckCharset(fromCharset);
    CheckCharset(toCharset);
    TMadeTable table;
    table.mapping = CodePageMapping(fromCharset, toCharset);
    table.unmapped = UnmappedCount(table.mapping);
    table.description = Description(fromCharset, toCharset, table.unmapped);
    return table;
}

std::string MadeTableText(const TMadeTable& table) {
    return TableText(table.description, table.mapping);
}

std::string MadeTableFileName(const std::string& fromCharset, const std::string& toCharset) {
    return Lower(fromCharset) + "-to-" + Lower(toCharset) + ".tbl";
}
