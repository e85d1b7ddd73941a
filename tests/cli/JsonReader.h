// A strict reader of the JSON lines that convertor-cli writes, of its own so
// that the tests do not share the writer's view of JSON: any text that is not
// JSON raises. "\udcHH" escapes of a lone low surrogate are read back as the
// byte 0xHH, the form the program documents for bytes that are not UTF-8.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

/// One JSON value.
struct TJsonValue {
    enum class TKind { Null, Flag, Number, Text, Array, Object };
    TKind kind = TKind::Null;
    bool flag = false;
    std::int64_t number = 0;
    std::string text;
    std::vector<TJsonValue> items;
    std::map<std::string, TJsonValue> members;

    /// The member `key` of an object; raises when there is none.
    const TJsonValue& operator[](const std::string& key) const;
    bool IsNull() const { return kind == TKind::Null; }
};

/// Reads `line` as exactly one JSON value; raises std::runtime_error saying
/// where it is not JSON.
TJsonValue ReadJson(const std::string& line);
