/*
 * Fills a 256-byte map from a table file, reporting a faulty line or an exception as false.
 */
#include "engine/ConversionTable.h"

#include "engine/TableLine.h"

#include <exception>

bool LoadConversionTable(const std::string& fileName, TTranslationMap& map) {
    // Starting from identity, bytes without a mapping line stay unchanged.
    for (std::size_t i = 0; i < map.size(); ++i)
        map[i] = static_cast<std::uint8_t>(i);
    try {
        bool loads = true;
        // The first faulty line settles it: the rest need not be read.
        ReadTableLines(fileName, [&](std::int64_t, std::string_view, const TTableLine& line) {
            if (line.kind == TLineKind::Fault)
                loads = false;
            else if (line.kind == TLineKind::Mapping)
                map[line.source] = line.target;
            return loads;
        });
        return loads;
    } catch (const std::exception&) {
        // The map may already hold mappings from earlier lines, so callers must not rely on it
        // after false.
        return false;
    }
}
