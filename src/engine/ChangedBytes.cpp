// Which bytes a translation map changes.
#include "engine/ChangedBytes.h"

#include <cstring>

namespace {

// True when the map leaves every ASCII byte (0 to 127) as it is.
bool KeepsAscii(const TTranslationMap& map) {
    for (int byte = 0; byte < 128; ++byte)
        if (map[static_cast<std::size_t>(byte)] != byte)
            return false;
    return true;
}

// True when every byte of the stretch is ASCII. Eight bytes are tested at a
// time, a loop the compiler vectorises; most tables change only bytes above
// 127, and most text through them is mostly ASCII, so this settles a whole
// block at the speed of memory.
bool AllAscii(const std::uint8_t* bytes, std::size_t size) {
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        high |= word;
    }
    for (; i < size; ++i)
        high |= bytes[i];
    return (high & 0x8080808080808080ULL) == 0;
}

} // namespace

bool ChangesAnyByte(const TTranslationMap& map, const std::uint8_t* bytes, std::size_t size) {
    if (KeepsAscii(map) && AllAscii(bytes, size))
        return false;
    // A file that changes at all mostly changes early, so the look-up stops
    // at the first byte that changes.
    for (std::size_t i = 0; i < size; ++i)
        if (map[bytes[i]] != bytes[i])
            return true;
    return false;
}

std::int64_t CountChangedBytes(const TTranslationMap& map, const std::uint8_t* bytes,
                               std::size_t size) {
    std::int64_t counts[256] = {};
    for (std::size_t i = 0; i < size; ++i)
        ++counts[bytes[i]];
    std::int64_t changed = 0;
    for (std::size_t byte = 0; byte < 256; ++byte)
        if (map[byte] != byte)
            changed += counts[byte];
    return changed;
}
