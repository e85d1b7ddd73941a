// The decodings of the single-byte charsets, asked of iconv once when they
// were generated and built into the program from decodings/, so that the
// detector's set-up loads no converter.
#pragma once

#include "charsets/CharsetDecoding.h"

#include <string>
#include <string_view>
#include <vector>

/// The file text of `decodings`: a comment line, then a line per charset,
/// its name and the code point of each of its 256 bytes in hex ("-" for an
/// undefined byte), separated by spaces.
std::string DecodingsText(const std::vector<TCharsetDecoding>& decodings);

/// The decodings of the file text `text`. Raises std::runtime_error naming
/// the line that does not parse.
std::vector<TCharsetDecoding> ParseDecodings(std::string_view text);

/// The text of decodings/single-byte-charsets.txt, as built in.
std::string_view ShippedDecodingsText();

/// The decodings of every single-byte charset of this system: the built-in
/// ones of the charsets that the converters' configuration has (ASCII is
/// built into the C library), or, where the configuration cannot be read,
/// DecodeSingleByteCharsets.
std::vector<TCharsetDecoding> SystemDecodings();
