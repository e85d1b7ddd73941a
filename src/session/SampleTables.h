// The sample tables installed with the program, and the first filling of a
// user's empty tables folder with them.
#pragma once

#include <string>

/// The installed sample tables' folder for the program folder
/// `programFolder` (<prefix>/bin/): <prefix>/share/korvantile-convertor/tables/.
/// Empty when the program folder has no parent.
std::string InstalledSampleTablesFolder(const std::string& programFolder);

/// Copies every "*.tbl" file of the folder prefix `samplesDir` into the
/// existing folder prefix `tablesDir` when that folder holds no "*.tbl"
/// entry; a folder with any table, or a missing one, is left alone, and a
/// copy never replaces a file. Returns how many tables were copied. Raises
/// EInOutError when a copy fails.
int SeedSampleTables(const std::string& samplesDir, const std::string& tablesDir);
