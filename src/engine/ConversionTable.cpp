#include "engine/ConversionTable.h"

#include "runtime/IntegerSyntax.h"
#include "runtime/TextFile.h"

#include <exception>
#include <optional>
#include <string_view>

namespace {

// Applies one line after the description to `map`; false when it is neither
// blank nor a mapping line. A source value outside 0..255 names no entry, so
// such a line is refused rather than written anywhere.
bool ApplyLine(std::string_view line, TTranslationMap& map) {
    line = Trim(line);
    if (line.empty())
        return true;
    std::string_view sourceText = line;
    std::string_view targetText;
    if (std::size_t equals = line.find('='); equals != std::string_view::npos) {
        sourceText = line.substr(0, equals);
        targetText = line.substr(equals + 1);
    }
    std::optional<std::int32_t> source = TryStrToInt(Trim(sourceText));
    if (!source)
        return false;
    std::optional<std::int32_t> target = TryStrToInt(Trim(targetText));
    if (!target || *source < 0 || *source > 255)
        return false;
    // The low 8 bits in two's complement: 256 stores 0, -1 stores 255.
    map[static_cast<std::size_t>(*source)] = static_cast<std::uint8_t>(*target);
    return true;
}

} // namespace

bool LoadConversionTable(const std::string& fileName, TTranslationMap& map) {
    for (std::size_t i = 0; i < map.size(); ++i)
        map[i] = static_cast<std::uint8_t>(i);
    try {
        TTextReader reader(fileName);
        reader.ReadLine(); // the description
        while (!reader.Eof()) {
            if (!ApplyLine(reader.ReadLine(), map))
                return false;
        }
        reader.Close();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
