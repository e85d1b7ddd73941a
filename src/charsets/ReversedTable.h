// The inverse of a conversion table, so that a conversion made with a table
// of one's own can be undone: it exists only where the table maps bytes one
// to one.
#pragma once

#include "charsets/MadeTable.h"
#include "engine/ConversionTable.h"

#include <stdexcept>
#include <string>

/// A table that has no inverse, or that does not load; the text says why.
class EReverseError : public std::runtime_error {
public:
    explicit EReverseError(const std::string& message) : std::runtime_error(message) {}
};

/// The inverse of `map`, described as the reverse of `tableName`. Raises
/// EReverseError naming every set of bytes that `map` merges into one
/// ("$41 and $61 both become $61").
TMadeTable ReverseMap(const TTranslationMap& map, const std::string& tableName);

/// The inverse of the table file `path`; raises EReverseError when it does
/// not load or merges bytes.
TMadeTable ReverseTable(const std::string& path);
