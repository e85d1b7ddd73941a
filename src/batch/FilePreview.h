// What a table does to a file, found without writing anything: the start of
// the file before and after the table for a preview, and for a dry run how
// many bytes of the whole file it changes.
#pragma once

#include "engine/ConversionTable.h"

#include <cstddef>
#include <cstdint>
#include <string>

/// The bytes a preview reads at most from the start of a file.
inline constexpr std::size_t kPreviewBytes = 64 * 1024;

/// The start of a file before and after a table.
struct TFilePreview {
    /// The first bytes of the file, at most kPreviewBytes.
    std::string before;
    /// The same bytes through the table.
    std::string after;
    /// How many of them the table changes.
    std::int64_t changed = 0;
};

/// Reads the start of `fileName`, at most `limit` bytes, and translates it
/// through `map`. Raises EInOutError when the file cannot be read.
TFilePreview PreviewFile(const TTranslationMap& map, const std::string& fileName,
                         std::size_t limit = kPreviewBytes);

/// How many bytes a whole file holds and how many of them a table changes.
struct TChangeCount {
    std::int64_t size = 0;
    std::int64_t changed = 0;
};

/// Reads all of `fileName` and counts the bytes that `map` changes. Raises
/// EInOutError when the file cannot be read.
TChangeCount CountFileChanges(const TTranslationMap& map, const std::string& fileName);

/// Where a hex dump puts the after side of a row: beside the before side,
/// or on a line of its own under it, which takes half the width.
enum class THexLayout { SideBySide, Stacked };

/// The hex dump of `preview` under its heading: per row of 8 bytes the
/// offset, the bytes before and after laid out as `layout` says, a changed
/// byte marked "*" after it, and each side's printable ASCII characters
/// (others as ".").
std::string PreviewHexRows(const TFilePreview& preview, THexLayout layout);

/// The side-by-side hex dump of `preview`, then the line ChangeCountText
/// gives.
std::string PreviewHex(const TFilePreview& preview);

/// "1,204 of 4,096 bytes change", the count grouped in thousands.
std::string ChangeCountText(std::int64_t changed, std::int64_t size);

/// `value` with its thousands grouped by commas: "1,204".
std::string GroupedNumber(std::int64_t value);
