// Bytes shown as text through a single-byte charset: each byte decoded on its
// own, so that a byte with no character, or a control byte, is shown as
// "\xHH" and nothing in a file can move a terminal's cursor.
#pragma once

#include <array>
#include <string>
#include <string_view>

/// The charset a preview shows bytes through when none is chosen and none
/// is likelier (LikeliestCharset).
inline constexpr char kDefaultDisplayCharset[] = "ISO-8859-1";

class TDisplayCharset {
public:
    /// Decodes through `charset` (any name iconv knows) into text of
    /// `outputCharset`; a character that `outputCharset` lacks is shown as
    /// "?". Raises ECharsetError when iconv knows either not.
    explicit TDisplayCharset(const std::string& charset,
                             const std::string& outputCharset = "UTF-8");

    /// `bytes` as text: a line feed and a tab stay as they are; every other
    /// control character (below U+0020, U+007F to U+009F), every byte that is
    /// no character of the charset and every backslash are "\xHH".
    std::string Text(std::string_view bytes) const;
    /// The text of the single byte `byte`, as Text gives it.
    const std::string& ByteText(unsigned char byte) const { return m_Texts[byte]; }

private:
    std::array<std::string, 256> m_Texts;
};
