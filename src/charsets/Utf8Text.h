// Unicode text to and from UTF-8, the form of the models and of their
// training text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Appends `c` as UTF-8 to `text`.
void AppendUtf8(char32_t c, std::string& text);

/// The characters of the UTF-8 `text`; nothing when it is no valid UTF-8
/// (an overlong form, a surrogate, a cut character).
std::optional<std::u32string> DecodeUtf8(std::string_view text);
