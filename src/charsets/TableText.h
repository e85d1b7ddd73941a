// The text of a conversion table made from a byte mapping.
#pragma once

#include "charsets/CodePageMapping.h"

#include <string>

/// The description line, then "$XX=$YY" for every byte that changes, in
/// source order; every line ends with CR LF. Bytes that stay the same get
/// no line: the loader starts from the identity, and a table that names
/// only what changes is easier to review.
std::string TableText(const std::string& description, const TByteMapping& mapping);
