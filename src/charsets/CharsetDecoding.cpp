// Decoding a 64 KiB sample through iconv in each of some 170 charsets would
// cost more than the whole detection; 256 conversions per charset, made
// once, turn every later decoding into lookups.
#include "charsets/CharsetDecoding.h"

#include "charsets/CharsetList.h"
#include "charsets/Iconv.h"

TCharsetDecoding DecodeCharset(const std::string& name) {
    TIconv converter(name, "UTF-32LE");
    TCharsetDecoding decoding;
    decoding.name = name;
    for (unsigned value = 0; value < 256; ++value) {
        const TIconvResult result = converter.Convert(std::string(1, static_cast<char>(value)));
        char32_t c = kUndefinedByte;
        if (result.outcome == ioConverted && result.output.size() == 4) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(result.output.data());
            c = char32_t(bytes[0]) | char32_t(bytes[1]) << 8 | char32_t(bytes[2]) << 16 |
                char32_t(bytes[3]) << 24;
        }
        decoding.characters[value] = c;
    }
    return decoding;
}

std::vector<TCharsetDecoding> DecodeSingleByteCharsets() {
    std::vector<TCharsetDecoding> decodings;
    for (const std::string& name : SingleByteCharsets())
        decodings.push_back(DecodeCharset(name));
    return decodings;
}
