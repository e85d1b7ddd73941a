#include "engine/BlockCopier.h"

#include "engine/Translate.h"
#include "runtime/IoError.h"

#include <algorithm>
#include <cstring>

namespace {

// Blocks of 256 KiB, four in the ring: 1 MiB in all, whatever the file's
// size. Reading and writing on two threads lets the disk work on both sides
// at once instead of taking turns; blocks this size keep each system call
// well above its fixed cost while the ring stays small enough to sit in
// cache. convert_bench (scripts/bench.sh) measures ConvertFile against a dd
// copy, cat and tr on the same file, with the peak memory.
constexpr std::size_t kBlockSize = 256 * 1024;
constexpr std::size_t kRingSize = 4;
// Until a byte is found that the table changes, stretches this size are
// translated beside the bytes read and compared with them: small enough to
// stay in the first-level cache for the compare.
constexpr std::size_t kScratchSize = 16 * 1024;

void Failed(TCopyEnd& end, const std::string& file, const std::string& reason) {
    end.failed = true;
    end.file = file;
    end.reason = reason;
}

} // namespace

TBlockCopier::TBlockCopier(const TThreadStarter& startThread) : m_Translate(BestTranslator()) {
    // One ring for the whole run: allocating and freeing 1 MiB per file cost
    // a brk and madvise pair each (bench/SmallFilesBench).
    m_Ring.resize(kRingSize);
    m_Scratch.resize(kScratchSize);
    for (TBlock& block : m_Ring)
        block.bytes.resize(kBlockSize);
    try {
        m_Writer = startThread([this] { WriteAll(); });
    } catch (...) {
        // No thread: the calling thread copies alone, with one block.
    }
}

TBlockCopier::~TBlockCopier() {
    {
        std::lock_guard lock(m_Mutex);
        m_Quit = true;
    }
    m_FilledBlock.notify_one();
    if (m_Writer.joinable())
        m_Writer.join();
}

std::size_t TBlockCopier::BlockSize() const {
    return kBlockSize;
}

TCopyEnd TBlockCopier::Copy(TByteFile& input, TByteFile& output, const TTranslationMap& map,
                            ICopySink& sink, std::size_t firstLength) {
    m_Changed = false;
    TCopyEnd end = CopyBlocks(input, output, map, sink, firstLength);
    end.changed = m_Changed;
    return end;
}

// Translates `length` bytes in place, noting whether any of them changed.
void TBlockCopier::Translate(const TTranslationMap& map, std::uint8_t* bytes, std::size_t length) {
    std::size_t at = 0;
    // An unchanged stretch needs no copy back; once one byte changed, the
    // rest is translated in place without a look.
    while (!m_Changed && at < length) {
        const std::size_t part = std::min(kScratchSize, length - at);
        m_Translate(map, bytes + at, m_Scratch.data(), part);
        if (std::memcmp(bytes + at, m_Scratch.data(), part) != 0) {
            std::memcpy(bytes + at, m_Scratch.data(), part);
            m_Changed = true;
        }
        at += part;
    }
    m_Translate(map, bytes + at, bytes + at, length - at);
}

TCopyEnd TBlockCopier::CopyBlocks(TByteFile& input, TByteFile& output, const TTranslationMap& map,
                                  ICopySink& sink, std::size_t firstLength) {
    TCopyEnd end;
    TBlock& first = m_Ring[0];
    if (firstLength > 0) {
        first.length = firstLength;
        Translate(map, first.bytes.data(), firstLength);
    } else if (!ReadBlock(first, input, map, end)) {
        return end;
    }
    // A read that gave less than a block met the input's end: the copy ends
    // with this block, without a read that would only say so. The caller
    // looks for more at the end in any case, after telling its host; a
    // small file saves a system call (bench/SmallFilesBench).
    if (first.length < first.bytes.size()) {
        WriteBlock(first, output, sink, end);
        end.reachedEnd = !end.failed;
        return end;
    }
    if (!Threaded())
        return CopyAlone(input, output, map, sink);
    // A file that fits in one block is written by this thread: handing it to
    // the writer would cost two thread switches per file for nothing to run
    // beside it (bench/SmallFilesBench).
    if (!ReadBlock(m_Ring[1], input, map, end)) {
        if (!end.failed)
            WriteBlock(first, output, sink, end);
        end.reachedEnd = !end.failed;
        return end;
    }
    return CopyTwo(input, output, map, sink);
}

// Reads, translates and writes block after block on the calling thread.
TCopyEnd TBlockCopier::CopyAlone(TByteFile& input, TByteFile& output, const TTranslationMap& map,
                                 ICopySink& sink) {
    TCopyEnd end;
    TBlock& block = m_Ring[0];
    for (;;) {
        if (!WriteBlock(block, output, sink, end))
            return end;
        if (sink.Stopped())
            return end;
        if (!ReadBlock(block, input, map, end)) {
            end.reachedEnd = !end.failed;
            return end;
        }
    }
}

// The first two blocks are read; the writer takes them and every further
// block that this thread reads, until the input's end, a failure or a stop.
TCopyEnd TBlockCopier::CopyTwo(TByteFile& input, TByteFile& output, const TTranslationMap& map,
                               ICopySink& sink) {
    {
        std::lock_guard lock(m_Mutex);
        m_Output = &output;
        m_Sink = &sink;
        m_Filled = 2;
        m_Emptied = 0;
        m_ReadEnded = false;
        m_WriteEnded = false;
        m_WriteEnd = TCopyEnd{};
    }
    m_FilledBlock.notify_one();
    TCopyEnd end;
    for (TBlock* block = NextFree(sink); block; block = NextFree(sink)) {
        if (!ReadBlock(*block, input, map, end)) {
            end.reachedEnd = !end.failed;
            break;
        }
        Filled();
    }
    std::unique_lock lock(m_Mutex);
    m_ReadEnded = true;
    m_FilledBlock.notify_one();
    m_Drained.wait(lock, [&] { return m_WriteEnded; });
    m_Output = nullptr;
    m_Sink = nullptr;
    if (m_WriteEnd.failed) {
        end = m_WriteEnd;
    }
    return end;
}

// Reads the next block and translates it; false at the input's end or after
// a failure, which `end` then holds.
bool TBlockCopier::ReadBlock(TBlock& block, TByteFile& input, const TTranslationMap& map,
                             TCopyEnd& end) {
    try {
        block.length = input.Read(block.bytes.data(), block.bytes.size());
    } catch (const EInOutError& error) {
        Failed(end, input.Name(), "read failed: " + error.Reason());
        return false;
    }
    if (block.length == 0)
        return false;
    Translate(map, block.bytes.data(), block.length);
    return true;
}

// Writes a block, telling each part as it is written, so that after a
// failure the count holds exactly the bytes written.
bool TBlockCopier::WriteBlock(const TBlock& block, TByteFile& output, ICopySink& sink,
                              TCopyEnd& end) {
    try {
        for (std::size_t written = 0; written < block.length;) {
            std::size_t part =
                output.WritePart(block.bytes.data() + written, block.length - written);
            written += part;
            sink.Written(part);
        }
        return true;
    } catch (const EInOutError& error) {
        Failed(end, output.Name(), "write failed: " + error.Reason());
        return false;
    }
}

// The writer thread: writes the blocks of each copy in order until reading
// has ended and every block read is written, a failure, or a stop.
void TBlockCopier::WriteAll() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_FilledBlock.wait(lock, [&] {
            return m_Quit || (m_Output && !m_WriteEnded && (m_ReadEnded || m_Emptied < m_Filled));
        });
        if (m_Quit)
            return;
        TCopyEnd end;
        bool stopped = m_Sink->Stopped();
        if (!stopped && m_Emptied < m_Filled) {
            TBlock& block = m_Ring[static_cast<std::size_t>(m_Emptied) % kRingSize];
            TByteFile& output = *m_Output;
            ICopySink& sink = *m_Sink;
            lock.unlock();
            bool written = WriteBlock(block, output, sink, end);
            lock.lock();
            if (written) {
                ++m_Emptied;
                m_FreeBlock.notify_one();
                continue;
            }
        } else if (!stopped && !m_ReadEnded) {
            continue;
        }
        // Every block written, a failure, or a stop: this copy's writing ends.
        m_WriteEnded = true;
        m_WriteEnd = end;
        m_FreeBlock.notify_one();
        m_Drained.notify_one();
    }
}

TBlockCopier::TBlock* TBlockCopier::NextFree(ICopySink& sink) {
    std::unique_lock lock(m_Mutex);
    m_FreeBlock.wait(lock, [&] {
        return m_WriteEnded || m_Filled - m_Emptied < static_cast<std::int64_t>(kRingSize);
    });
    if (m_WriteEnded || sink.Stopped())
        return nullptr;
    return &m_Ring[static_cast<std::size_t>(m_Filled) % kRingSize];
}

void TBlockCopier::Filled() {
    {
        std::lock_guard lock(m_Mutex);
        ++m_Filled;
    }
    m_FilledBlock.notify_one();
}
