// Whether an input changed while it was converted: an output made from a
// file that was cut, overwritten or replaced meanwhile matches neither what
// it was nor what it is, and must not be taken for a conversion of it.
#pragma once

#include "runtime/ByteFile.h"

#include <cstdint>

/// The reason a conversion of a changed input fails with.
inline constexpr const char* kInputChangedReason = "the input changed while it was read";

/// True when the input open in `input`, which the system described as
/// `opened` when it was opened, is no longer what the `count` bytes read from
/// it were: a read met its end before that size, it now holds more or fewer
/// bytes than were read, it was written without growing, or its name now
/// leads to another file. An input that only grew was read to its new end
/// and has not changed in this sense. Raises the input/output error.
bool InputChanged(TByteFile& input, const TFileDescriptor::TInfo& opened, std::int64_t count);
