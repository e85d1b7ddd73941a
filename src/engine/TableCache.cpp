// The conversion table of a run, reloaded only when its file changed.
#include "engine/TableCache.h"

#include "runtime/IoError.h"

// Parsing the table for every file cost more than converting a small file;
// one stat per file tells whether it changed (bench/SmallFilesBench).
const TTranslationMap* TTableCache::Load(const std::string& path, TConvertOutcome& failure) {
    TFileStamp stamp;
    int error = 0;
    if (!StampOf(path, stamp, error) || stamp.folder) {
        failure = {crNoTableFile, path, stamp.folder ? "is a folder" : SystemErrorText(error)};
        return nullptr;
    }
    if (m_Loaded && path == m_Path && stamp == m_Stamp)
        return &m_Map;
    m_Loaded = false;
    if (!LoadConversionTable(path, m_Map)) {
        failure = {crTableCorrupt, path, "cannot be read, or holds a line that does not parse"};
        return nullptr;
    }
    m_Path = path;
    m_Stamp = stamp;
    m_Loaded = true;
    return &m_Map;
}
