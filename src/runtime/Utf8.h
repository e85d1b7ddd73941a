// Reading UTF-8 one character at a time, strictly: what is no valid UTF-8
// is told apart so that each front end can show or escape it.
#pragma once

#include <cstddef>
#include <string_view>

/// The length of the UTF-8 character that starts at `text[at]` and its code
/// point; 0 when the bytes there are no valid UTF-8 (an overlong form, a
/// surrogate, a code point past U+10FFFF or a cut sequence).
std::size_t DecodeUtf8(std::string_view text, std::size_t at, char32_t& codePoint);
