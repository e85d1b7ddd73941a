// File names as the session log writes them.
#include "session/LoggedName.h"

namespace {

bool IsEscaped(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == '\\';
}

} // namespace

std::string LoggedName(std::string_view name) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(name.size());
    for (char c : name) {
        // Where char is signed, bytes from 0x80 are negative: they would compare below 0x20 and
        // give the digit table a negative index.
        const auto byte = static_cast<unsigned char>(c);
        if (!IsEscaped(byte)) {
            text += c;
            continue;
        }
        text += "\\x";
        text += kHex[byte >> 4];
        text += kHex[byte & 0x0F];
    }
    return text;
}
