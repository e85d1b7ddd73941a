// The table that -t names, and the list of the tables folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

/// A table as the batch run takes it: a folder prefix and a file name.
struct TTableChoice {
    std::string folder;
    std::string fileName;
    /// folder + fileName.
    std::string Path() const { return folder + fileName; }
};

/// The table that `name` names: a file of that name in the folder prefix
/// `tablesDir`, or of that name and ".tbl"; or, when `name` holds a "/", the
/// entry at that path, whatever its kind. Nothing when no such file or entry
/// exists.
std::optional<TTableChoice> FindTable(const std::string& name, const std::string& tablesDir);

/// One line per table of `tablesDir`: its name and its description line.
std::string TableListText(const std::string& tablesDir);
