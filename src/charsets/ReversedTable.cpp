// The inverse of a conversion table.
#include "charsets/ReversedTable.h"

#include <array>
#include <cstdio>
#include <vector>

namespace {

std::string Hex(unsigned value) {
    // Room for the dollar sign, two hex digits and the terminator, which suffices because
    // ReverseMap passes only values below 256.
    char text[4];
    std::snprintf(text, sizeof text, "$%02X", value);
    return text;
}

// "$41 and $61 both become $61", or "$01, $02 and $03 all become $00".
std::string Collision(const std::vector<unsigned>& sources, unsigned target) {
    std::string text;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (i > 0)
            text += i + 1 == sources.size() ? " and " : ", ";
        text += Hex(sources[i]);
    }
    return text + (sources.size() == 2 ? " both" : " all") + " become " + Hex(target);
}

} // namespace

TMadeTable ReverseMap(const TTranslationMap& map, const std::string& tableName) {
    // Indexed by target: each list holds the bytes that map to it, ascending because the loop
    // fills it in byte order.
    std::array<std::vector<unsigned>, 256> sources;
    for (unsigned byte = 0; byte < 256; ++byte)
        sources[map[byte]].push_back(byte);
    std::string collisions;
    for (unsigned target = 0; target < 256; ++target) {
        // An empty list needs no report of its own: with 256 bytes on 256 targets, one stays empty
        // only if another gets two.
        if (sources[target].size() < 2)
            continue;
        collisions += (collisions.empty() ? "" : "; ") + Collision(sources[target], target);
    }
    if (!collisions.empty())
        throw EReverseError("'" + tableName +
                            "' maps bytes onto one, so it has no inverse: " + collisions);
    // Every byte is the image of exactly one: the table is a permutation.
    TMadeTable reversed;
    reversed.description = "Reverse of " + tableName;
    // Swaps each pair: where map turns $41 into $61, entry $61 becomes $41. As every entry gets
    // filled, unmapped keeps its default 0.
    for (unsigned byte = 0; byte < 256; ++byte)
        reversed.mapping[map[byte]] = static_cast<std::uint8_t>(byte);
    return reversed;
}

TMadeTable ReverseTable(const std::string& path) {
    TTranslationMap map{};
    if (!LoadConversionTable(path, map))
        throw EReverseError("table '" + path + "' does not load");
    // Only the file name goes into the description; a path without a slash is taken whole.
    const std::size_t slash = path.rfind('/');
    return ReverseMap(map, slash == std::string::npos ? path : path.substr(slash + 1));
}
