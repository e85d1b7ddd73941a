// The list of the tables folder that -t shows when its name finds no table.
#pragma once

#include <string>

/// One line per table of `tablesDir`: its name and its description line.
std::string TableListText(const std::string& tablesDir);
