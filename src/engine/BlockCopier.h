// Copies a file through a translation map block by block: one thread reads
// and translates while another writes, through a small ring of blocks, so
// that the two copies through the system run on two cores at once and the
// caller's thread stays free for the host. Where the system gives no thread,
// the caller's thread copies alone.
#pragma once

#include "engine/ConversionTable.h"
#include "engine/ThreadStarter.h"
#include "engine/Translate.h"
#include "runtime/ByteFile.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

/// How far a copy has come.
struct TCopyProgress {
    /// The bytes written to the output so far, counted from the start of the
    /// input.
    std::int64_t written = 0;
    /// The copy has ended: the input's end was reached or a step failed.
    bool ended = false;
    /// A read or a write failed.
    bool failed = false;
};

class TBlockCopier {
public:
    /// The longest the caller waits in Wait: the window handles its events
    /// every 10 ms, and keeps doing so while a read or write hangs.
    static constexpr std::chrono::milliseconds kLongestWait{10};

    /// Starts copying `input` from its read position, which is `position`, to
    /// its current end into `output` at its write position, through `map`, on
    /// two threads from `startThread`, or on the caller's thread when they
    /// cannot be started. All four must outlive this object.
    TBlockCopier(TByteFile& input, TByteFile& output, const TTranslationMap& map,
                 std::int64_t position, const TThreadStarter& startThread = StartThread);
    /// Stops the copy after the blocks under way and waits for its threads.
    ~TBlockCopier();

    TBlockCopier(const TBlockCopier&) = delete;
    TBlockCopier& operator=(const TBlockCopier&) = delete;

    /// How far the copy has come once it has ended or kLongestWait has
    /// passed. Without threads, copies one block first.
    TCopyProgress Wait();
    /// True when the copy runs on threads of its own.
    bool Threaded() const { return m_Writer.joinable(); }

private:
    struct TBlock {
        std::vector<std::uint8_t> bytes;
        std::size_t length = 0;
    };

    void StartThreads(const TThreadStarter& startThread);
    void ReadAll();
    void WriteAll();
    TBlock* NextFree();
    void Filled();
    TBlock* NextFilled();
    void Emptied();
    void EndReading(bool failed);
    void EndCopy(bool failed);
    bool ReadBlock(TBlock& block);
    void WriteBlock(const TBlock& block);
    void Publish(std::size_t written);

    TByteFile& m_Input;
    TByteFile& m_Output;
    const TTranslationMap& m_Map;
    const TTranslateFunction m_Translate;
    std::int64_t m_Position;
    std::vector<TBlock> m_Ring;
    std::mutex m_Mutex;
    // Guarded by m_Mutex: the blocks filled and emptied since the start (a
    // block's place in the ring is its number modulo the ring's size), the
    // end of reading, the progress, and a stop asked by the destructor.
    std::int64_t m_Filled = 0;
    std::int64_t m_Emptied = 0;
    bool m_ReadEnded = false;
    bool m_ReadFailed = false;
    TCopyProgress m_Progress;
    bool m_Stop = false;
    std::condition_variable m_FreeBlock;
    std::condition_variable m_FilledBlock;
    std::condition_variable m_Ended;
    std::thread m_Writer;
    std::thread m_Reader;
};
