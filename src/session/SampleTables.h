// The sample tables installed with the program, and the first filling of a
// user's new tables folder with them.
#pragma once

#include <string>

/// The installed sample tables' folder for the program folder
/// `programFolder` (<prefix>/bin/): <prefix>/share/korvantile-convertor/tables/.
/// Empty when the program folder has no parent.
std::string InstalledSampleTablesFolder(const std::string& programFolder);

/// Makes the missing folder prefix `tablesDir`, with its parents, holding a
/// copy of every "*.tbl" file of the folder prefix `samplesDir`. The folder
/// appears at once with all its tables: they are copied into a hidden folder
/// beside it, which then takes its name. When another start made the folder
/// meanwhile, that one is kept and this copy removed. Does nothing for an
/// empty `samplesDir`, or a `tablesDir` without folder part. Raises EInOutError when a folder
/// cannot be made or a copy fails; nothing of this call is then left.
void MakeSampleTablesFolder(const std::string& samplesDir, const std::string& tablesDir);
