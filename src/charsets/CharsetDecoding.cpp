// Decoding a 64 KiB sample through iconv in each of some 170 charsets would
// cost more than the whole detection; 256 conversions per charset, made
// once, turn every later decoding into lookups.
#include "charsets/CharsetDecoding.h"

#include "charsets/CharsetList.h"
#include "charsets/Iconv.h"

namespace {

// Bytes converted in one call: the converter's output holds 16 characters.
constexpr unsigned kRunLength = 16;

char32_t CharacterAt(const std::string& utf32, std::size_t index) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf32.data() + 4 * index);
    return char32_t(bytes[0]) | char32_t(bytes[1]) << 8 | char32_t(bytes[2]) << 16 |
           char32_t(bytes[3]) << 24;
}

} // namespace

// A run of 16 bytes that all convert, one character each, is taken in one
// call; a run with an undefined byte is asked again byte by byte. That
// takes the set-up of all 230 charsets from 170 ms to a fraction of it.
TCharsetDecoding DecodeCharset(const std::string& name) {
    TIconv converter(name, "UTF-32LE");
    TCharsetDecoding decoding;
    decoding.name = name;
    for (unsigned first = 0; first < 256; first += kRunLength) {
        std::string run;
        for (unsigned value = first; value < first + kRunLength; ++value)
            run += static_cast<char>(value);
        const TIconvResult whole = converter.Convert(run);
        if (whole.outcome == TIconvOutcome::Converted && whole.output.size() == 4 * kRunLength) {
            for (unsigned i = 0; i < kRunLength; ++i)
                decoding.characters[first + i] = CharacterAt(whole.output, i);
            continue;
        }
        for (unsigned value = first; value < first + kRunLength; ++value) {
            const TIconvResult one = converter.Convert(std::string(1, static_cast<char>(value)));
            decoding.characters[value] =
                one.outcome == TIconvOutcome::Converted && one.output.size() == 4
                    ? CharacterAt(one.output, 0)
                    : kUndefinedByte;
        }
    }
    return decoding;
}

std::vector<TCharsetDecoding> DecodeSingleByteCharsets() {
    std::vector<TCharsetDecoding> decodings;
    for (const std::string& name : SingleByteCharsets())
        decodings.push_back(DecodeCharset(name));
    return decodings;
}
