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
    : m_input(input), m_output(output), m_map(map), m_translate(BestTranslator()),
      m_position(position), m_progress{position} {
    StartThreads(startThread);
}

// The writer starts first and waits for blocks, so that when the reader
// cannot be started nothing has been read yet and the caller's thread can
// copy alone from the same place.
void TBlockCopier::StartThreads(const TThreadStarter& startThread) {
    try {
        m_ring.resize(kRingSize);
        for (TBlock& block : m_ring)
            block.bytes.resize(kBlockSize);
        m_writer = startThread([this] { WriteAll(); });
        m_reader = startThread([this] { ReadAll(); });
    } catch (...) {
        if (m_writer.joinable()) {
            {
                std::lock_guard lock(m_mutex);
                m_stop = true;
            }
            m_filledBlock.notify_one();
            m_writer.join();
        }
        // The writer, stopped before any block came, has ended the copy it
        // never began; the caller's thread copies from the same place.
        m_progress = TCopyProgress{m_position};
        m_stop = false;
        m_ring.resize(1);
        m_ring[0].bytes.resize(kBlockSize);
    }
}

TBlockCopier::~TBlockCopier() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_freeBlock.notify_one();
    m_filledBlock.notify_one();
    if (m_reader.joinable())
        m_reader.join();
    if (m_writer.joinable())
        m_writer.join();
}

TCopyProgress TBlockCopier::Wait() {
    if (!Threaded()) {
        if (!m_progress.ended) {
            try {
                if (ReadBlock(m_ring[0]))
                    WriteBlock(m_ring[0]);
                else
                    m_progress.ended = true;
            } catch (...) {
                m_progress.ended = true;
                m_progress.failed = true;
            }
        }
        return m_progress;
    }
    std::unique_lock lock(m_mutex);
    m_ended.wait_for(lock, kLongestWait, [&] { return m_progress.ended; });
    return m_progress;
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
        std::lock_guard lock(m_mutex);
        failed = m_readFailed;
    } catch (...) {
        failed = true;
    }
    EndCopy(failed);
}

TBlockCopier::TBlock* TBlockCopier::NextFree() {
    std::unique_lock lock(m_mutex);
    const auto ringSize = static_cast<std::int64_t>(m_ring.size());
    m_freeBlock.wait(lock, [&] { return m_stop || m_filled - m_emptied < ringSize; });
    return m_stop ? nullptr : &m_ring[static_cast<std::size_t>(m_filled % ringSize)];
}

void TBlockCopier::Filled() {
    {
        std::lock_guard lock(m_mutex);
        ++m_filled;
    }
    m_filledBlock.notify_one();
}

TBlockCopier::TBlock* TBlockCopier::NextFilled() {
    std::unique_lock lock(m_mutex);
    m_filledBlock.wait(lock, [&] { return m_stop || m_readEnded || m_emptied < m_filled; });
    if (m_stop || m_emptied == m_filled)
        return nullptr;
    return &m_ring[static_cast<std::size_t>(m_emptied % static_cast<std::int64_t>(m_ring.size()))];
}

void TBlockCopier::Emptied() {
    {
        std::lock_guard lock(m_mutex);
        ++m_emptied;
    }
    m_freeBlock.notify_one();
}

void TBlockCopier::EndReading(bool failed) {
    {
        std::lock_guard lock(m_mutex);
        m_readEnded = true;
        m_readFailed = failed;
    }
    m_filledBlock.notify_one();
}

// Ends the copy; a reader still waiting for a free block is stopped.
void TBlockCopier::EndCopy(bool failed) {
    {
        std::lock_guard lock(m_mutex);
        m_progress.ended = true;
        m_progress.failed = failed;
        m_stop = true;
    }
    m_freeBlock.notify_one();
    m_ended.notify_one();
}

// Reads the next block and translates it; false at the input's end.
bool TBlockCopier::ReadBlock(TBlock& block) {
    if (m_position >= m_input.Size())
        return false;
    block.length = m_input.Read(block.bytes.data(), block.bytes.size());
    if (block.length == 0)
        return false;
    m_position += static_cast<std::int64_t>(block.length);
    m_translate(m_map, block.bytes.data(), block.bytes.data(), block.length);
    return true;
}

// Writes a block, publishing each part as it is written, so that after a
// failure the progress holds exactly the bytes written.
void TBlockCopier::WriteBlock(const TBlock& block) {
    for (std::size_t written = 0; written < block.length;) {
        std::size_t part = m_output.WritePart(block.bytes.data() + written, block.length - written);
        written += part;
        Publish(part);
    }
}

void TBlockCopier::Publish(std::size_t written) {
    std::lock_guard lock(m_mutex);
    m_progress.written += static_cast<std::int64_t>(written);
}
