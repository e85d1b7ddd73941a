// A conversion table for any pair of single-byte charsets, made from the
// system's converters.
#pragma once

#include "charsets/CodePageMapping.h"

#include <string>

/// A table made for a pair of charsets.
struct TMadeTable {
    std::string description;
    TByteMapping mapping;
    /// The bytes without a counterpart, which map to themselves.
    int unmapped = 0;
};

/// The table from `fromCharset` to `toCharset`. Raises ECharsetError naming
/// the charset that is unknown or not single-byte.
TMadeTable MakeTable(const std::string& fromCharset, const std::string& toCharset);

/// The file text of `table`.
std::string MadeTableText(const TMadeTable& table);

/// The file name that a made table gets unless the user names another:
/// "from-to.tbl", in lower case.
std::string MadeTableFileName(const std::string& fromCharset, const std::string& toCharset);
