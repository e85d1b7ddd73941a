// Asks iconv(3) byte by byte, so that a byte without a counterpart stops
// nothing but itself.
#include "charsets/CodePageMapping.h"

#include "charsets/Iconv.h"

TByteMapping CodePageMapping(const std::string& fromCode, const std::string& toCode) {
    TIconv converter(fromCode, toCode);
    TByteMapping mapping;
    for (unsigned value = 0; value < 256; ++value) {
        const TIconvResult result = converter.Convert(std::string(1, static_cast<char>(value)));
        if (result.outcome == TIconvOutcome::Converted && result.output.size() == 1)
            mapping[value] = static_cast<std::uint8_t>(result.output[0]);
    }
    return mapping;
}

int UnmappedCount(const TByteMapping& mapping) {
    int unmapped = 0;
    for (const auto& target : mapping)
        unmapped += target ? 0 : 1;
    return unmapped;
}
