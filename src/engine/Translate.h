// Writing each byte's map entry in place of the byte: a plain loop, and wider
// variants for processors with byte-lookup instructions, chosen at run time.
// Every variant writes the same bytes.
#pragma once

#include "engine/ConversionTable.h"

#include <cstddef>
#include <cstdint>
#include <vector>

/// Writes map[in[i]] to out[i] for every i below `size`; `in` and `out` may
/// be the same buffer.
using TTranslateFunction = void (*)(const TTranslationMap& map, const std::uint8_t* in,
                                    std::uint8_t* out, std::size_t size);

/// One variant of the translation and its name.
struct TTranslator {
    const char* name;
    TTranslateFunction translate;
};

/// The plain loop, which runs everywhere.
void TranslatePlain(const TTranslationMap& map, const std::uint8_t* in, std::uint8_t* out,
                    std::size_t size);

/// Every variant this processor can run, the plain loop first, the widest last.
std::vector<TTranslator> SupportedTranslators();

/// The widest variant this processor can run.
TTranslateFunction BestTranslator();
