// Asking iconv for the decodings of every single-byte charset loads a
// converter module per charset: about 110 ms of CPU time for 239 charsets,
// more than the whole detection of a 64 KiB sample is allowed; reading
// the configuration instead takes about 5 ms. A test checks the built-in
// decodings against what iconv gives.
#include "charsets/ShippedDecodings.h"

#include "charsets/GconvModules.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr char kHeader[] =
    "# The character of each byte of every single-byte charset, as the C library's\n"
    "# iconv decodes it; written by scripts/generate-decodings.sh, do not edit.\n";

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        line.remove_prefix(start);
        const std::size_t end = std::min(line.find(' '), line.size());
        words.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
    return words;
}

TCharsetDecoding ParseLine(std::string_view line, std::size_t number) {
    const std::vector<std::string_view> words = Words(line);
    const auto fail = [number]() {
        return std::runtime_error("line " + std::to_string(number) + " is no charset's decoding");
    };
    if (words.size() != 257)
        throw fail();
    TCharsetDecoding decoding;
    decoding.name = std::string(words[0]);
    for (unsigned byte = 0; byte < 256; ++byte) {
        const std::string_view word = words[byte + 1];
        if (word == "-") {
            decoding.characters[byte] = kUndefinedByte;
            continue;
        }
        std::uint32_t value = 0;
        const auto [end, error] =
            std::from_chars(word.data(), word.data() + word.size(), value, 16);
        if (error != std::errc() || end != word.data() + word.size() || value > 0x10FFFF)
            throw fail();
        decoding.characters[byte] = value;
    }
    return decoding;
}

} // namespace

std::string DecodingsText(const std::vector<TCharsetDecoding>& decodings) {
    std::string text = kHeader;
    for (const TCharsetDecoding& decoding : decodings) {
        text += decoding.name;
        for (const char32_t c : decoding.characters) {
            char word[16];
            std::snprintf(word, sizeof word, " %X", static_cast<unsigned>(c));
            text += c == kUndefinedByte ? " -" : word;
        }
        text += "\n";
    }
    return text;
}

std::vector<TCharsetDecoding> ParseDecodings(std::string_view text) {
    std::vector<TCharsetDecoding> decodings;
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++number;
        if (!line.empty() && line.front() != '#')
            decodings.push_back(ParseLine(line, number));
    }
    return decodings;
}

std::vector<TCharsetDecoding> SystemDecodings() {
    const TGconvNames gconv = SystemGconvNames();
    if (gconv.charsets.empty())
        return DecodeSingleByteCharsets();
    std::vector<TCharsetDecoding> decodings;
    for (TCharsetDecoding& decoding : ParseDecodings(ShippedDecodingsText()))
        if (decoding.name == "ASCII" ||
            gconv.charsets.count(CanonicalCharset(gconv, decoding.name)) != 0)
            decodings.push_back(std::move(decoding));
    return decodings;
}
