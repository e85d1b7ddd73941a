// The conversion table of a run, loaded once and loaded again only when its
// file changed, so that an edited table takes effect from the next file on.
#pragma once

#include "engine/ConversionTable.h"
#include "engine/ConvertResult.h"
#include "runtime/FileSystem.h"

#include <string>

class TTableCache {
public:
    /// The map of the table file `path`, loaded when it is new or its file
    /// has changed since; nullptr after a failure, which `failure` describes
    /// (crNoTableFile or crTableCorrupt).
    const TTranslationMap* Load(const std::string& path, TConvertOutcome& failure);

private:
    std::string m_Path;
    TFileStamp m_Stamp;
    bool m_Loaded = false;
    TTranslationMap m_Map{};
};
