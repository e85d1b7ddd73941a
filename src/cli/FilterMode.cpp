// convertor-cli as a filter.
#include "cli/FilterMode.h"

#include "batch/ResultText.h"
#include "engine/ConversionTable.h"
#include "engine/Translate.h"
#include "runtime/IoError.h"
#include "runtime/SystemFile.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Reads are as large as the input gives them (a pipe gives at most 64 KiB),
// translated in place and written at once. 256 KiB blocks stay in the
// processor's second-level cache between the read, the translation and the
// write.
constexpr std::size_t kBlockSize = 256 * 1024;

void WriteAll(int out, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const std::size_t written = WriteSomeOrThrow(out, "standard output", data, size);
        data += written;
        size -= written;
    }
}

int Fail(const std::string& text) {
    std::fprintf(stderr, "convertor-cli: %s\n", text.c_str());
    return 1;
}

} // namespace

int RunFilter(const std::string& tablePath, int in, int out) {
    TTranslationMap map;
    if (!LoadConversionTable(tablePath, map))
        return Fail(ResultText(crTableCorrupt) + ": " + tablePath);
    const TTranslateFunction translate = BestTranslator();
    std::vector<std::uint8_t> buffer(kBlockSize);
    for (;;) {
        std::size_t length = 0;
        try {
            length = ReadOrThrow(in, "standard input", buffer.data(), buffer.size());
        } catch (const EInOutError& error) {
            return Fail(std::string("read error on standard input: ") + error.what());
        }
        if (length == 0)
            return 0;
        translate(map, buffer.data(), buffer.data(), length);
        try {
            WriteAll(out, buffer.data(), length);
        } catch (const EInOutError& error) {
            return Fail(std::string("write error on standard output: ") + error.what());
        }
    }
}
