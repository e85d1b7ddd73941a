// The variants of the translation that need processor extensions. Call one
// only where SupportedTranslators names it.
#pragma once

#include "engine/ConversionTable.h"

#include <cstddef>
#include <cstdint>

/// 32 bytes a step with AVX2 byte shuffles.
void TranslateAvx2(const TTranslationMap& map, const std::uint8_t* in, std::uint8_t* out,
                   std::size_t size);

/// 64 bytes a step with AVX-512 VBMI two-table byte permutes.
void TranslateAvx512Vbmi(const TTranslationMap& map, const std::uint8_t* in, std::uint8_t* out,
                         std::size_t size);
