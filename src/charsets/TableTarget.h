// The charset a conversion table converts into, as its name or description
// says it: a table's output is text of that charset, so it is scored as such.
#pragma once

#include <string>

/// The single-byte charset, by a name iconv knows, that the table named
/// `tableName` (a name or a path, with or without ".tbl") and described by
/// `description` converts into: what follows the last "-to-" of the file
/// name ("cp1251-to-koi8r"),
/// else what follows " to " in the description up to a ";", "," or " ("
/// ("Windows-1251 to KOI8-R; ..."). Informal names are understood
/// ("latin1", "macroman", "ebcdic037"). Empty when neither names a
/// charset that iconv can convert byte by byte.
std::string TableTarget(const std::string& tableName, const std::string& description);
