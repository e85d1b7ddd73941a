// Copies a file through a translation map on a thread of its own, block by
// block, telling the caller how many bytes are written so far. The caller's
// thread is then free for the host's calls, which cost as much time as the
// copying itself.
#pragma once

#include "engine/ConversionTable.h"
#include "runtime/ByteFile.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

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
    /// Starts copying `input` from its read position, which is `position`, to
    /// its current end into `output` at its write position, through `map`.
    /// All three must outlive this object.
    TBlockCopier(TByteFile& input, TByteFile& output, const TTranslationMap& map,
                 std::int64_t position);
    /// Stops the copy after the block under way and waits for the thread.
    ~TBlockCopier();

    TBlockCopier(const TBlockCopier&) = delete;
    TBlockCopier& operator=(const TBlockCopier&) = delete;

    /// Waits until more than `written` bytes are written or the copy has ended;
    /// a caller that has to sleep is woken only after some megabytes more.
    TCopyProgress WaitBeyond(std::int64_t written);

private:
    void Run();
    void Copy();
    bool Publish(std::size_t written);

    TByteFile& m_input;
    TByteFile& m_output;
    const TTranslationMap& m_map;
    std::int64_t m_position;
    TCopyProgress m_progress;
    /// The written count at which the waiting caller wants to be woken.
    std::int64_t m_wanted = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stop = false;
    // Last, so that it starts after everything it uses is in place.
    std::thread m_thread;
};
