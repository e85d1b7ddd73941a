// Translates blocks through a map and writes them to a file on a thread of
// its own, one block at a time, so that the caller can go on with other work
// while the last block is translated and written.
#pragma once

#include "engine/ByteFile.h"
#include "engine/ConversionTable.h"
#include "engine/Translate.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>

/// What became of one block: the bytes written, and whether the write then failed.
struct TBlockWritten {
    std::size_t written = 0;
    bool failed = false;
};

class TTranslatingWriter {
public:
    /// Starts the thread that writes to `output` through `map`; both must
    /// outlive this object.
    TTranslatingWriter(TByteFile& output, const TTranslationMap& map);
    /// Waits for the block being written, if any, and ends the thread. A block
    /// submitted and not yet begun is not written.
    ~TTranslatingWriter();

    TTranslatingWriter(const TTranslatingWriter&) = delete;
    TTranslatingWriter& operator=(const TTranslatingWriter&) = delete;

    /// Starts translating the `size` bytes of `data` in place and writing them
    /// all; the caller must not touch them until Wait returns. Only when no
    /// block is pending (after Wait).
    void Submit(std::uint8_t* data, std::size_t size);
    /// Waits until the block of the last Submit is written, or its write has
    /// failed, and tells how it went; nothing written when none is pending.
    TBlockWritten Wait();

private:
    enum class TState { Idle, Submitted, Writing, Written };

    void Run();

    TByteFile& m_output;
    const TTranslationMap& m_map;
    const TTranslateFunction m_translate;
    std::mutex m_mutex;
    std::condition_variable m_submitted;
    std::condition_variable m_written;
    TState m_state = TState::Idle;
    bool m_stop = false;
    std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
    TBlockWritten m_result;
    // Last, so that it starts after everything it uses is in place.
    std::thread m_thread;
};
