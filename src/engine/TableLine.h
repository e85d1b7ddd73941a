// The lines of a conversion table file: the one parser of a mapping line, and
// the walk over a table's lines that the loader and the checker share.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// What a line after the description is.
enum class TLineKind { Blank, Mapping, Fault };

/// One line after the description, parsed.
struct TTableLine {
    TLineKind kind = TLineKind::Blank;
    /// The source byte of a mapping line.
    std::uint8_t source = 0;
    /// The byte that a mapping line puts in its source's place.
    std::uint8_t target = 0;
    /// The target as the line writes it, of which `target` keeps the low 8
    /// bits.
    std::int32_t writtenTarget = 0;
    /// Why a faulty line is no mapping line, in plain words.
    std::string reason;
};

/// Parses `line`, a line after the description: blank once trimmed, or
/// "SOURCE=TARGET" with a source in 0..255 and any target of the integer
/// syntax (its low 8 bits count), or else faulty.
TTableLine ParseTableLine(std::string_view line);

/// Called for each line after the description with its number (the
/// description is line 1), its text and what it is; false stops the walk.
using TTableLineVisitor =
    std::function<bool(std::int64_t number, std::string_view text, const TTableLine& line)>;

/// Reads the table file `fileName` and returns its description, passing
/// every further line to `visit` until the text ends or `visit` stops it.
/// Raises EInOutError when the file cannot be opened, read or closed.
std::string ReadTableLines(const std::string& fileName, const TTableLineVisitor& visit);
