// The table that a name finds, as every front end finds it, and whether it
// loads.
#pragma once

#include "engine/TableCheck.h"

#include <cstddef>
#include <optional>
#include <string>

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

/// The first error that keeps a table from loading, and how many more there
/// are.
struct TTableLoadProblem {
    TTableFinding first;
    std::size_t more = 0;
};

/// Why the table file `path` does not load; nothing when it loads. Only the
/// first error is kept: a table of a hundred megabytes may have millions.
std::optional<TTableLoadProblem> TableLoadProblem(const std::string& path);
