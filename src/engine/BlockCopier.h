// Copies a file through a translation map block by block: the thread that
// calls Copy reads and translates while a writer thread of the copier's own
// writes, through a small ring of blocks, so that the two copies through the
// system run on two cores at once. The ring and the writer live as long as
// the copier, which serves every file of a run. Where the system gives no
// thread, the calling thread copies alone.
#pragma once

#include "engine/ConversionTable.h"
#include "engine/ThreadStarter.h"
#include "engine/Translate.h"
#include "runtime/ByteFile.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// What a copy tells as it goes, from the copier's threads.
class ICopySink {
public:
    virtual ~ICopySink() = default;
    /// `bytes` more are written to the output.
    virtual void Written(std::size_t bytes) = 0;
    /// True when the copy is to end now, after the blocks under way.
    virtual bool Stopped() = 0;
};

/// How a copy ended.
struct TCopyEnd {
    /// The input's end was reached (reading gave no more bytes).
    bool reachedEnd = false;
    /// A read or write failed: `file` and `reason` say which and why.
    bool failed = false;
    std::string file;
    std::string reason;
    /// Some byte read was translated into another: false when the map left
    /// every byte of the copy as it was.
    bool changed = false;
};

class TBlockCopier {
public:
    /// Starts the writer thread from `startThread`; without it, copies on the
    /// calling thread alone.
    explicit TBlockCopier(const TThreadStarter& startThread = StartThread);
    /// Ends the writer thread.
    ~TBlockCopier();

    TBlockCopier(const TBlockCopier&) = delete;
    TBlockCopier& operator=(const TBlockCopier&) = delete;

    /// The first block, which the caller may fill before Copy.
    std::uint8_t* FirstBlock() { return m_Ring[0].bytes.data(); }
    std::size_t BlockSize() const;

    /// Copies `input` from its read position to its end into `output` at its
    /// write position through `map`, telling `sink` of each part written.
    /// When `firstLength` is not 0, that many bytes in FirstBlock() are the
    /// first ones read, untranslated.
    TCopyEnd Copy(TByteFile& input, TByteFile& output, const TTranslationMap& map, ICopySink& sink,
                  std::size_t firstLength = 0);
    /// True when the copy runs on two threads.
    bool Threaded() const { return m_Writer.joinable(); }

private:
    struct TBlock {
        std::vector<std::uint8_t> bytes;
        std::size_t length = 0;
    };

    TCopyEnd CopyBlocks(TByteFile& input, TByteFile& output, const TTranslationMap& map,
                        ICopySink& sink, std::size_t firstLength);
    void Translate(const TTranslationMap& map, std::uint8_t* bytes, std::size_t length);
    TCopyEnd CopyAlone(TByteFile& input, TByteFile& output, const TTranslationMap& map,
                       ICopySink& sink);
    TCopyEnd CopyTwo(TByteFile& input, TByteFile& output, const TTranslationMap& map,
                     ICopySink& sink);
    bool ReadBlock(TBlock& block, TByteFile& input, const TTranslationMap& map, TCopyEnd& end);
    static bool WriteBlock(const TBlock& block, TByteFile& output, ICopySink& sink, TCopyEnd& end);
    void WriteAll();
    TBlock* NextFree(ICopySink& sink);
    void Filled();

    const TTranslateFunction m_Translate;
    std::vector<TBlock> m_Ring;
    // Of the reading thread: whether the copy changed a byte yet, and where
    // a stretch is translated until it has.
    bool m_Changed = false;
    std::vector<std::uint8_t> m_Scratch;
    std::mutex m_Mutex;
    // Guarded by m_Mutex: the copy handed to the writer, the blocks filled
    // and emptied in it (a block's place in the ring is its number modulo the
    // ring's size), the end of reading and writing, and the copier's end.
    TByteFile* m_Output = nullptr;
    ICopySink* m_Sink = nullptr;
    std::int64_t m_Filled = 0;
    std::int64_t m_Emptied = 0;
    bool m_ReadEnded = false;
    bool m_WriteEnded = false;
    TCopyEnd m_WriteEnd;
    bool m_Quit = false;
    std::condition_variable m_FreeBlock;
    std::condition_variable m_FilledBlock;
    std::condition_variable m_Drained;
    std::thread m_Writer;
};
