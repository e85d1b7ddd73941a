// The one parser of a table's lines.
#include "engine/TableLine.h"

#include "runtime/IntegerSyntax.h"
#include "runtime/TextFile.h"

#include <optional>

namespace {

TTableLine Fault(std::string reason) {
    TTableLine line;
    line.kind = TLineKind::Fault;
    line.reason = std::move(reason);
    return line;
}

} // namespace

// The checks run in a fixed order and the first to fail gives the reason. The range of the source
// comes last, so "300=x" is refused for its target, not for the 300.
TTableLine ParseTableLine(std::string_view line) {
    line = Trim(line);
    // An empty result has the default kind, Blank, so a line of blanks is no fault.
    if (line.empty())
        return {};
    // Only the first '=' splits the line: "65=66=67" gives the source "65" and the target text
    // "66=67".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return Fault("there is no '=' (a mapping line reads SOURCE=TARGET)");
    const std::string_view sourceText = Trim(line.substr(0, equals));
    const std::string_view targetText = Trim(line.substr(equals + 1));
    if (sourceText.empty())
        return Fault("the source is missing");
    const std::optional<std::int32_t> source = TryStrToInt(sourceText);
    if (!source)
        return Fault("the source is not a number");
    if (targetText.empty())
        return Fault("the target is missing");
    const std::optional<std::int32_t> target = TryStrToInt(targetText);
    if (!target)
        return Fault("the target is not a number");
    // A source outside 0..255 names no entry of the map, so such a line is
    // refused rather than written anywhere.
    if (*source < 0 || *source > 255)
        return Fault("the source " + std::to_string(*source) + " is outside 0..255");
    TTableLine mapping;
    mapping.kind = TLineKind::Mapping;
    mapping.source = static_cast<std::uint8_t>(*source);
    // The low 8 bits in two's complement: 256 stores 0, -1 stores 255.
    mapping.target = static_cast<std::uint8_t>(*target);
    // Once cut to 8 bits, a written 256 can't be told from a written 0, so the full number is kept
    // beside the byte.
    mapping.writtenTarget = *target;
    return mapping;
}

std::string ReadTableLines(const std::string& fileName, const TTableLineVisitor& visit) {
    TTextReader reader(fileName);
    // The first line is taken before the loop and never parsed, so a description may hold any
    // text, even "65=66".
    std::string description = reader.ReadLine();
    for (std::int64_t number = 2; !reader.Eof(); ++number) {
        // The visitor gets a view into this string, valid only during its call; a visitor that
        // keeps the text must copy it.
        const std::string text = reader.ReadLine();
        if (!visit(number, text, ParseTableLine(text)))
            break;
    }
    reader.Close();
    return description;
}
