// The conversion table file: a description line, then mapping lines
// "source = target", loaded into a 256-entry translation map.
#pragma once

#include <array>
#include <cstdint>
#include <string>

/// For each source byte value, the byte written in its place.
using TTranslationMap = std::array<std::uint8_t, 256>;

/// Sets `map` to the identity, then applies the mapping lines of the table
/// file `fileName`. False when the file cannot be opened or read or a line
/// does not parse; `map` must then not be used.
bool LoadConversionTable(const std::string& fileName, TTranslationMap& map);
