/*
 * Turns a byte mapping into table text; a byte without a target gets no line, just like an
 * unchanged one, so a loader starting from the identity keeps it.
 */
#include "charsets/TableText.h"

#include <cstdio>

namespace {

std::string Hex(unsigned value) {
    char text[4];
    std::snprintf(text, sizeof text, "$%02X", value & 0xFFu);
    return text;
}

} // namespace

std::string TableText(const std::string& description, const TByteMapping& mapping) {
    std::string text = description + "\r\n";
    for (unsigned value = 0; value < 256; ++value) {
        const auto& target = mapping[value];
        if (target && *target != value)
            text += Hex(value) + "=" + Hex(*target) + "\r\n";
    }
    return text;
}
