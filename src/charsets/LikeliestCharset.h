// The charsets a preview shows a file through when the user chose none: the
// ones the file and the table's output most likely are in, so that the first
// look at a Cyrillic or DOS file is already readable.
#pragma once

#include "charsets/CharsetDetector.h"

#include <string>
#include <string_view>

/// The charset that `sample` most likely reads in: of the charsets that
/// decode it alike in the detector's best reading, the best-known
/// (kDefaultDisplayCharset where it is one of them); kDefaultDisplayCharset
/// also for a sample that is empty, plain ASCII or no text.
std::string LikeliestCharset(const TCharsetDetector& detector, std::string_view sample);

/// The display charsets of both sides of a preview.
struct TDisplayCharsets {
    std::string from;
    std::string to;
};

/// The likeliest display charsets of a preview whose bytes were `before` and
/// are `after` through a table that converts into `target` (TableTarget;
/// empty when the table does not say): `before` as LikeliestCharset reads
/// it, `after` in `target` where the detector knows it, else as
/// LikeliestCharset reads it.
TDisplayCharsets LikeliestDisplayCharsets(const TCharsetDetector& detector, std::string_view before,
                                          std::string_view after, const std::string& target);
