// The table checker: a table loaded with every problem that keeps it from
// loading and every warning about a table that loads, each with its line.
#pragma once

#include "engine/ConversionTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// One problem or warning. Line 0 stands for the table as a whole.
struct TTableFinding {
    std::int64_t line = 0;
    /// The line's text, trimmed and cut short when long; empty for line 0.
    std::string text;
    /// Why, in plain words.
    std::string reason;
};

/// A table as the checker found it.
struct TTableCheck {
    /// Line 1, as the window and --list-tables show it.
    std::string description;
    /// The map of every mapping line that parsed. The conversion uses it only
    /// when the table loads.
    TTranslationMap map{};
    /// What keeps the table from loading: faulty lines, or a file that
    /// cannot be read.
    std::vector<TTableFinding> errors;
    /// What may be a mistake in a table that loads.
    std::vector<TTableFinding> warnings;

    /// True when the conversion can use the table.
    bool Loads() const { return errors.empty(); }
};

/// Reads the table file `fileName` as LoadConversionTable does, going on
/// past faulty lines to find them all. Warns of a table that maps nothing,
/// of a target outside 0..255 (stored as its low 8 bits),
/// of a byte mapped on two lines (the later wins) and of two lines that make
/// different bytes the same (the table cannot be reversed). Raises nothing.
TTableCheck CheckConversionTable(const std::string& fileName);

/// Takes each finding of a check as it is found: `isError` for a problem
/// that keeps the table from loading, else a warning. False stops the check.
using TFindingSink = std::function<bool(bool isError, const TTableFinding& finding)>;

/// Checks the table file `fileName` as the form above does, but hands each
/// finding to `sink` as it is found and holds none: the problems in line
/// order while the file is read, then, when the table loads, the warnings in
/// line order from a second reading. True when the table loads.
bool CheckConversionTable(const std::string& fileName, const TFindingSink& sink);

/// "line 7: '65=97x': the target is not a number"; the reason alone for line 0.
std::string FindingText(const TTableFinding& finding);
