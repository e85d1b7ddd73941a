// JSON lines for scripts: one object a line, its members in the order given,
// every string valid JSON whatever bytes it holds. A byte that is not part
// of valid UTF-8 is written as "\udcHH" (U+DC80 to U+DCFF, the form that
// Python's "surrogateescape" reads back as the byte 0xHH), so that a file
// name survives the round trip; valid UTF-8 never yields such a code point.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// `bytes` as a JSON string literal, quotes included: control characters
/// (below U+0020, U+007F and U+0080 to U+009F), '"' and '\' escaped, so that
/// nothing in it acts on a terminal either, and bytes that are not UTF-8
/// escaped as "\udcHH".
std::string JsonString(std::string_view bytes);

/// One JSON object, its members in the order added.
class TJsonObject {
public:
    TJsonObject& Text(std::string_view key, std::string_view value);
    /// The text `value`, or null when there is none.
    TJsonObject& TextOrNull(std::string_view key, const std::optional<std::string>& value);
    TJsonObject& Number(std::string_view key, std::int64_t value);
    /// The number `value`, or null when there is none.
    TJsonObject& NumberOrNull(std::string_view key, const std::optional<std::int64_t>& value);
    TJsonObject& Flag(std::string_view key, bool value);
    /// An array of the objects `values`.
    TJsonObject& Objects(std::string_view key, const std::vector<TJsonObject>& values);

    /// The object as JSON text, on one line without its end.
    std::string Json() const;

private:
    TJsonObject& Member(std::string_view key, const std::string& json);

    std::string m_Members;
};

/// Writes `object` as one line to `out` and flushes it, so that a script
/// reading a pipe gets each line as it is made; false when the line could
/// not be written.
bool WriteJsonLine(std::FILE* out, const TJsonObject& object);
