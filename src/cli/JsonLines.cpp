// JSON lines for scripts.
#include "cli/JsonLines.h"

#include "runtime/Utf8.h"

#include <cstdio>

namespace {

// "\u" and four lowercase hex digits of `codeUnit`.
std::string UnicodeEscape(unsigned codeUnit) {
    // Backslash, "u", four digits and the closing zero make seven. The callers pass at most
    // 0xDCFF, so four digits are enough.
    char escape[7];
    std::snprintf(escape, sizeof escape, "\\u%04x", codeUnit);
    return escape;
}

// The short escape JSON has for `c`, or nothing.
const char* ShortEscape(char c) {
    switch (c) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    case '\b':
        return "\\b";
    case '\f':
        return "\\f";
    default:
        return nullptr;
    }
}

} // namespace

std::string JsonString(std::string_view bytes) {
    std::string json = "\"";
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        const std::size_t length = DecodeUtf8(bytes, at, codePoint);
        // Only one byte is passed over, so decoding starts afresh at the next one and a valid
        // character after a stray byte is kept. The cast matters where char is signed: byte 0xFF
        // would otherwise count as -1 and give 0xDBFF instead of 0xDCFF.
        if (length == 0) {
            json += UnicodeEscape(0xDC00 + static_cast<unsigned char>(bytes[at]));
            ++at;
            continue;
        }
        if (const char* escape = ShortEscape(bytes[at]))
            json += escape;
        else if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F))
            json += UnicodeEscape(static_cast<unsigned>(codePoint));
        else
            json.append(bytes.substr(at, length));
        at += length;
    }
    return json + "\"";
}

TJsonObject& TJsonObject::Text(std::string_view key, std::string_view value) {
    return Member(key, JsonString(value));
}

TJsonObject& TJsonObject::TextOrNull(std::string_view key,
                                     const std::optional<std::string>& value) {
    // The bare word null, without quotes, stays distinct from a text that happens to read "null".
    return Member(key, value ? JsonString(*value) : "null");
}

TJsonObject& TJsonObject::Number(std::string_view key, std::int64_t value) {
    return Member(key, std::to_string(value));
}

TJsonObject& TJsonObject::NumberOrNull(std::string_view key,
                                       const std::optional<std::int64_t>& value) {
    return Member(key, value ? std::to_string(*value) : "null");
}

TJsonObject& TJsonObject::Flag(std::string_view key, bool value) {
    return Member(key, value ? "true" : "false");
}

TJsonObject& TJsonObject::Objects(std::string_view key, const std::vector<TJsonObject>& values) {
    std::string json = "[";
    for (const TJsonObject& value : values) {
        // A size above 1 means that something follows the "[", so no comma precedes the first
        // object, and an empty list gives "[]".
        if (json.size() > 1)
            json += ",";
        json += value.Json();
    }
    return Member(key, json + "]");
}

std::string TJsonObject::Json() const {
    return "{" + m_Members + "}";
}

TJsonObject& TJsonObject::Member(std::string_view key, const std::string& json) {
    // m_Members holds the members without their braces, which Json() adds to a copy; members can
    // therefore still be added after a call of it.
    if (!m_Members.empty())
        m_Members += ",";
    // The key is escaped here, but `json` goes in as it is, so callers must pass finished JSON.
    m_Members += JsonString(key) + ":" + json;
    return *this;
}

bool WriteJsonLine(std::FILE* out, const TJsonObject& object) {
    // JsonString escapes newlines, so the one added here is the only one in the line.
    const std::string line = object.Json() + "\n";
    // fwrite may only fill the buffer, so a full disk or closed pipe can show up first in the
    // flush; both results count.
    return std::fwrite(line.data(), 1, line.size(), out) == line.size() && std::fflush(out) == 0;
}
