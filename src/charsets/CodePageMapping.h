// What the C library's iconv(3) makes of each single byte when it converts
// from one charset to another.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

/// For each source byte, the byte that takes its place; empty where the byte
/// has no single-byte counterpart and so passes unchanged.
using TByteMapping = std::array<std::optional<std::uint8_t>, 256>;

/// Converts every byte value on its own from `fromCode` to `toCode` (iconv
/// names); a byte maps only when it converts, exactly and reversibly, to one
/// byte. Raises ECharsetError when iconv cannot convert between them.
TByteMapping CodePageMapping(const std::string& fromCode, const std::string& toCode);

/// How many bytes of `mapping` have no counterpart.
int UnmappedCount(const TByteMapping& mapping);
