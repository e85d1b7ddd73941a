// The single-byte charsets that the system's converters can convert.
#pragma once

#include <string>
#include <vector>

/// True when the system can convert the charset `name` (any name or alias
/// that iconv(3) knows) and every byte of it stands alone: it is a whole
/// character, or no character, never the start of a longer one.
bool IsSingleByteCharset(const std::string& name);

/// The single-byte charsets of this system, sorted: a fixed set of known
/// names and every other charset of the converters' configuration (one name
/// per charset), those that pass IsSingleByteCharset.
std::vector<std::string> SingleByteCharsets();
