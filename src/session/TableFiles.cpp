/*
 * Finds the table files of a folder and reads a table's first line, opening the file anew on each
 * call.
 */
#include "session/TableFiles.h"

#include "runtime/FileSystem.h"
#include "runtime/TextFile.h"

#include <exception>

// The pattern is joined directly to the prefix, which must therefore end with "/".
std::vector<std::string> TableNames(const std::string& tablesDir) {
    return FindFiles(tablesDir + "*.tbl");
}

std::string TableDescription(const std::string& path) {
    TTextReader table(path);
    std::string description = table.ReadLine();
    table.Close();
    return description;
}

std::string TableDescriptionOrEmpty(const std::string& path) {
    try {
        return TableDescription(path);
    } catch (const std::exception&) {
        return "";
    }
}
