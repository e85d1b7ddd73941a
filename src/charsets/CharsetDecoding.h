// What each byte of a single-byte charset stands for, asked of iconv once
// per byte, so that samples are decoded by table lookups.
#pragma once

#include <array>
#include <string>
#include <vector>

/// The character of a byte that the charset leaves undefined.
inline constexpr char32_t kUndefinedByte = 0xFFFFFFFF;

struct TCharsetDecoding {
    /// The charset's name as SingleByteCharsets gives it.
    std::string name;
    /// The character of each byte; kUndefinedByte where there is none.
    std::array<char32_t, 256> characters{};
};

/// The decoding of the single-byte charset `name`. Raises ECharsetError
/// when iconv cannot convert from it.
TCharsetDecoding DecodeCharset(const std::string& name);

/// The decodings of every single-byte charset of this system, in the order
/// of SingleByteCharsets.
std::vector<TCharsetDecoding> DecodeSingleByteCharsets();
