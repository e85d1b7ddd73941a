// What a table does to a file, found without writing anything.
#include "batch/FilePreview.h"

#include "runtime/ByteFile.h"

#include <cstdio>
#include <vector>

namespace {

// Whole files are counted in blocks of this size: large enough that each
// read costs little beside its bytes, small enough to stay in cache.
constexpr std::size_t kCountBlock = 256 * 1024;

constexpr std::size_t kHexRow = 8;

std::string HexRow(const std::string& bytes, std::size_t start, const std::string* before) {
    std::string text;
    char cell[4];
    for (std::size_t i = start; i < start + kHexRow; ++i) {
        if (i >= bytes.size()) {
            text += "   ";
            continue;
        }
        const bool changed = before && (*before)[i] != bytes[i];
        std::snprintf(cell, sizeof cell, "%02X", static_cast<unsigned char>(bytes[i]));
        text += cell;
        text += changed ? '*' : ' ';
    }
    text += ' ';
    for (std::size_t i = start; i < start + kHexRow; ++i) {
        const unsigned char c = i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : ' ';
        text += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '.';
    }
    return text;
}

// How many of the `size` bytes at `bytes` the map writes another byte for:
// each byte value counted once, then the counts of the values that change
// summed.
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

} // namespace

TFilePreview PreviewFile(const TTranslationMap& map, const std::string& fileName,
                         std::size_t limit) {
    TByteFile file = TByteFile::OpenRead(fileName);
    TFilePreview preview;
    preview.before.resize(limit);
    std::size_t length = 0;
    // A read may give less than asked before the end (a pipe, /proc).
    while (length < limit) {
        const std::size_t read = file.Read(preview.before.data() + length, limit - length);
        if (read == 0)
            break;
        length += read;
    }
    file.Close();
    preview.before.resize(length);
    preview.after.resize(length);
    const auto* in = reinterpret_cast<const std::uint8_t*>(preview.before.data());
    auto* out = reinterpret_cast<std::uint8_t*>(preview.after.data());
    for (std::size_t i = 0; i < length; ++i)
        out[i] = map[in[i]];
    preview.changed = CountChangedBytes(map, in, length);
    return preview;
}

TChangeCount CountFileChanges(const TTranslationMap& map, const std::string& fileName) {
    TByteFile file = TByteFile::OpenRead(fileName);
    std::vector<std::uint8_t> block(kCountBlock);
    TChangeCount count;
    for (;;) {
        const std::size_t read = file.Read(block.data(), block.size());
        if (read == 0)
            break;
        count.size += static_cast<std::int64_t>(read);
        count.changed += CountChangedBytes(map, block.data(), read);
    }
    file.Close();
    return count;
}

std::string GroupedNumber(std::int64_t value) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return value < 0 ? "-" + text : text;
}

std::string ChangeCountText(std::int64_t changed, std::int64_t size) {
    return GroupedNumber(changed) + " of " + GroupedNumber(size) +
           (size == 1 ? " byte changes" : " bytes change");
}

std::string PreviewHexRows(const TFilePreview& preview, THexLayout layout) {
    // The headings stand over the columns of HexRow: offset, two blanks, a
    // side of 8 cells and 8 characters, two blanks.
    const bool stacked = layout == THexLayout::Stacked;
    std::string text = stacked
                           ? "offset    before, after under it\n"
                           : "offset    before" + std::string(kHexRow * 4 + 3 - 6, ' ') + "after\n";
    char offset[32];
    for (std::size_t start = 0; start < preview.before.size(); start += kHexRow) {
        std::snprintf(offset, sizeof offset, "%08zX  ", start);
        text += offset + HexRow(preview.before, start, nullptr) +
                (stacked ? "\n          " : "  ") + HexRow(preview.after, start, &preview.before) +
                "\n";
    }
    return text;
}

std::string PreviewHex(const TFilePreview& preview) {
    return PreviewHexRows(preview, THexLayout::SideBySide) +
           ChangeCountText(preview.changed, static_cast<std::int64_t>(preview.before.size())) +
           "\n";
}
