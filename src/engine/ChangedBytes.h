// Which bytes a translation map changes: whether a stretch of input holds one
// of them, and how many it holds.
#pragma once

#include "engine/ConversionTable.h"

#include <cstddef>
#include <cstdint>

/// True when the map writes another byte in place of at least one of the
/// `size` bytes at `bytes`.
bool ChangesAnyByte(const TTranslationMap& map, const std::uint8_t* bytes, std::size_t size);

/// How many of the `size` bytes at `bytes` the map writes another byte for.
std::int64_t CountChangedBytes(const TTranslationMap& map, const std::uint8_t* bytes,
                               std::size_t size);
