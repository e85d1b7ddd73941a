// The sample conversion tables shipped in tables/: which there are, what
// each maps, and the exact text of each file.
#pragma once

#include "charsets/CodePageMapping.h"

#include <string>
#include <vector>

/// One sample table: its file name, its description line and its mapping.
struct TSampleTable {
    std::string fileName;
    std::string description;
    TByteMapping mapping;
};

/// Every sample table, the code page ones built from iconv(3).
std::vector<TSampleTable> SampleTables();

/// The file text of `table`: the description line, then "$XX=$YY" for every
/// byte that changes, in source order; every line ends with CR LF.
std::string TableText(const TSampleTable& table);
