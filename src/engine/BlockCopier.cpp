#include "engine/BlockCopier.h"

#include "engine/Translate.h"

namespace {

// Blocks of 256 KiB, four in the ring: 1 MiB in all, whatever the file's
// size (peak RSS 3.1 MiB on a 1 MiB file and on a 256 MiB one). Measured with
// convert_bench, 256 MiB, on this 2-core machine while others compiled (load
// 7 to 14, ratios varying widely from run to run), ConvertFile's time over
// dd's: 0.62x to 1.46x, median 0.81x, reading and writing on two threads;
// 0.97x to 1.33x copying on one; 1.76x for the former single copying
// thread. Blocks of 128 or 512 KiB, a ring of 2 or 8, and translating on the
// writer's side gave no difference that stood out of that noise.
constexpr std::size_t kBlockSize = 256 * 1024;
constexpr std::size_t kRingSize = 4;

} // namespace

TBlockCopier::TBlockCopier(TByteFile& input, TByteFile& output, const TTranslationMap& map,
                           std::int64_t position, const TThreadStarter& startThread)
    : m_Input(input), m_Output(output), m_Map(map), m_Translate(BestTranslator()),
      m_Position(position), m_Progress{position} {
    StartThreads(startThread);
}

// The writer starts first and waits for blocks, so that when the reader
// cannot be started nothing has been read yet and the caller's thread can
// copy alone from the same place.
void TBlockCopier::StartThreads(const TThreadStarter& startThread) {
    try {
        m_Ring.resize(kRingSize);
        for (TBlock& block : m_Ring)
            block.bytes.resize(kBlockSize);
        m_Writer = startThread([this] { WriteAll(); });
        m_Reader = startThread([this] { ReadAll(); });
    } catch (...) {
        if (m_Writer.joinable()) {
            {
                std::lock_guard lock(m_Mutex);
                m_Stop = true;
            }
            m_FilledBlock.notify_one();
            m_Writer.join();
        }
        // The writer, stopped before any block came, has ended the copy it
        // never began; the caller's thread copies from the same place.
        m_Progress = TCopyProgress{m_Position};
        m_Stop = false;
        m_Ring.resize(1);
        m_Ring[0].bytes.resize(kBlockSize);
    }
}

TBlockCopier::~TBlockCopier() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stop = true;
    }
    m_FreeBlock.notify_one();
    m_FilledBlock.notify_one();
    if (m_Reader.joinable())
        m_Reader.join();
    if (m_Writer.joinable())
        m_Writer.join();
}

TCopyProgress TBlockCopier::Wait() {
    if (!Threaded()) {
        if (!m_Progress.ended) {
            try {
                if (ReadBlock(m_Ring[0]))
                    WriteBlock(m_Ring[0]);
                else
                    m_Progress.ended = true;
            } catch (...) {
                m_Progress.ended = true;
                m_Progress.failed = true;
            }
        }
        return m_Progress;
    }
    std::unique_lock lock(m_Mutex);
    m_Ended.wait_for(lock, kLongestWait, [&] { return m_Progress.ended; });
    return m_Progress;
}

// Reads and translates block after block into the ring until the input's
// end (its size now: a file that grows while it is converted is converted to
// its new end), a failure, or a stop.
void TBlockCopier::ReadAll() {
    try {
        for (TBlock* block = NextFree(); block; block = NextFree()) {
            if (!ReadBlock(*block)) {
                EndReading(false);
                return;
            }
            Filled();
        }
    } catch (...) {
        EndReading(true);
    }
}

// Writes the blocks of the ring in order until reading has ended and every
// block read is written, a failure, or a stop.
void TBlockCopier::WriteAll() {
    bool failed = false;
    try {
        for (TBlock* block = NextFilled(); block; block = NextFilled()) {
            WriteBlock(*block);
            Emptied();
        }
        std::lock_guard lock(m_Mutex);
        failed = m_ReadFailed;
    } catch (...) {
        failed = true;
    }
    EndCopy(failed);
}

TBlockCopier::TBlock* TBlockCopier::NextFree() {
    std::unique_lock lock(m_Mutex);
    const auto ringSize = static_cast<std::int64_t>(m_Ring.size());
    m_FreeBlock.wait(lock, [&] { return m_Stop || m_Filled - m_Emptied < ringSize; });
    return m_Stop ? nullptr : &m_Ring[static_cast<std::size_t>(m_Filled % ringSize)];
}

void TBlockCopier::Filled() {
    {
        std::lock_guard lock(m_Mutex);
        ++m_Filled;
    }
    m_FilledBlock.notify_one();
}

TBlockCopier::TBlock* TBlockCopier::NextFilled() {
    std::unique_lock lock(m_Mutex);
    m_FilledBlock.wait(lock, [&] { return m_Stop || m_ReadEnded || m_Emptied < m_Filled; });
    if (m_Stop || m_Emptied == m_Filled)
        return nullptr;
    return &m_Ring[static_cast<std::size_t>(m_Emptied % static_cast<std::int64_t>(m_Ring.size()))];
}

void TBlockCopier::Emptied() {
    {
        std::lock_guard lock(m_Mutex);
        ++m_Emptied;
    }
    m_FreeBlock.notify_one();
}

void TBlockCopier::EndReading(bool failed) {
    {
        std::lock_guard lock(m_Mutex);
        m_ReadEnded = true;
        m_ReadFailed = failed;
    }
    m_FilledBlock.notify_one();
}

// Ends the copy; a reader still waiting for a free block is stopped.
void TBlockCopier::EndCopy(bool failed) {
    {
        std::lock_guard lock(m_Mutex);
        m_Progress.ended = true;
        m_Progress.failed = failed;
        m_Stop = true;
    }
    m_FreeBlock.notify_one();
    m_Ended.notify_one();
}

// Reads the next block and translates it; false at the input's end.
bool TBlockCopier::ReadBlock(TBlock& block) {
    if (m_Position >= m_Input.Size())
        return false;
    block.length = m_Input.Read(block.bytes.data(), block.bytes.size());
    if (block.length == 0)
        return false;
    m_Position += static_cast<std::int64_t>(block.length);
    m_Translate(m_Map, block.bytes.data(), block.bytes.data(), block.length);
    return true;
}

// Writes a block, publishing each part as it is written, so that after a
// failure the progress holds exactly the bytes written.
void TBlockCopier::WriteBlock(const TBlock& block) {
    for (std::size_t written = 0; written < block.length;) {
        std::size_t part = m_Output.WritePart(block.bytes.data() + written, block.length - written);
        written += part;
        Publish(part);
    }
}

void TBlockCopier::Publish(std::size_t written) {
    std::lock_guard lock(m_Mutex);
    m_Progress.written += static_cast<std::int64_t>(written);
}
