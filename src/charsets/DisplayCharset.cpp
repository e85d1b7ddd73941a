// Bytes shown as text through a single-byte charset.
#include "charsets/DisplayCharset.h"

#include "charsets/Iconv.h"

#include <cstdint>
#include <cstdio>

namespace {

// Always four characters plus the terminating null, well inside the 8-byte buffer: byte 10 gives
// "\x0A".
std::string Escaped(unsigned byte) {
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02X", byte);
    return text;
}

// The code point of a UTF-32LE character.
std::uint32_t CodePoint(const std::string& utf32) {
    // The lowest byte comes first in UTF-32LE, so the loop runs from index 3 down: E9 00 00 00
    // gives 0xE9. The string must hold at least four bytes.
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(utf32[static_cast<std::size_t>(i)]);
    return value;
}

// The backslash counts as a control so that a literal "\x41" in the data cannot be mistaken for an
// escaped byte.
bool IsShownControl(std::uint32_t codePoint) {
    if (codePoint == '\n' || codePoint == '\t')
        return false;
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F) || codePoint == '\\';
}

} // namespace

TDisplayCharset::TDisplayCharset(const std::string& charset, const std::string& outputCharset) {
    // Each byte is asked about once; Text is then a look-up per byte.
    TIconv toCodePoint(charset, "UTF-32LE");
    TIconv toOutput(charset, outputCharset);
    for (unsigned byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const TIconvResult point = toCodePoint.Convert(one);
        // The size test must come before CodePoint, which reads four bytes without checking.
        if (point.outcome != TIconvOutcome::Converted || point.output.size() != 4 ||
            IsShownControl(CodePoint(point.output))) {
            m_Texts[byte] = Escaped(byte);
            continue;
        }
        const TIconvResult shown = toOutput.Convert(one);
        // The byte is known to be a printable character here, so "?" means that only the output
        // charset fails to take it exactly.
        m_Texts[byte] = shown.outcome == TIconvOutcome::Converted ? shown.output : "?";
    }
}

std::string TDisplayCharset::Text(std::string_view bytes) const {
    std::string text;
    text.reserve(bytes.size());
    // Where char is signed, the byte 0xE9 would be a negative index without the cast.
    for (const char byte : bytes)
        text += m_Texts[static_cast<unsigned char>(byte)];
    return text;
}
