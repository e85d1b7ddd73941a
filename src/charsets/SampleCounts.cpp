// A sample of 64 KiB holds a few thousand different pairs at most: scoring
// them once each, with their counts, instead of every position, makes
// scoring in 170 charsets and 28 languages cheap.
#include "charsets/SampleCounts.h"

TSampleCounts CountSample(std::string_view sample) {
    TSampleCounts counts;
    std::vector<std::uint32_t> pairCounts(256 * 256, 0);
    unsigned previous = 256;
    for (const char c : sample) {
        const auto byte = static_cast<unsigned char>(c);
        ++counts.bytes[byte];
        if (previous < 256)
            ++pairCounts[previous * 256 + byte];
        previous = byte;
    }
    for (unsigned cell = 0; cell < pairCounts.size(); ++cell)
        if (pairCounts[cell] != 0)
            counts.pairs.push_back({static_cast<std::uint8_t>(cell / 256),
                                    static_cast<std::uint8_t>(cell % 256), pairCounts[cell]});
    for (unsigned byte = 0; byte < 256; ++byte)
        if (counts.bytes[byte] != 0)
            counts.present.push_back(static_cast<std::uint8_t>(byte));
    return counts;
}
