// The conversion tables of a tables folder and a table's description line,
// as the window, the command line, the session log and the seeding of the
// sample tables all find and read them.
#pragma once

#include <string>
#include <vector>

/// The file names, without folder, of the "*.tbl" files in the folder
/// prefix `tablesDir`, in the order the window lists and the log writes them.
std::vector<std::string> TableNames(const std::string& tablesDir);

/// The description of the table `path`: its first line, as it stands.
/// Raises EInOutError when the table cannot be read.
std::string TableDescription(const std::string& path);

/// TableDescription, or "" when the table cannot be read: for a use that
/// takes only a hint from it, and learns of the fault when it loads the
/// table.
std::string TableDescriptionOrEmpty(const std::string& path);
