#include "engine/BlockCopier.h"

#include "engine/Translate.h"

#include <chrono>
#include <vector>

namespace {

// Large enough that the system calls and the waking of the caller cost
// little beside the copying.
constexpr std::size_t kBlockSize = 256 * 1024;
constexpr std::int64_t kWakeStep = 4 * 1024 * 1024;
constexpr std::chrono::milliseconds kLongestSleep{10};

} // namespace

TBlockCopier::TBlockCopier(TByteFile& input, TByteFile& output, const TTranslationMap& map,
                           std::int64_t position)
    : m_input(input), m_output(output), m_map(map), m_position(position), m_progress{position},
      m_thread([this] { Run(); }) {}

TBlockCopier::~TBlockCopier() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_thread.join();
}

TCopyProgress TBlockCopier::WaitBeyond(std::int64_t written) {
    std::unique_lock lock(m_mutex);
    if (m_progress.written > written || m_progress.ended)
        return m_progress;
    // Woken once a good stretch more is written, as waking a sleeping thread
    // costs more than the host's calls for a whole block; but not left
    // asleep so long that a slow disk keeps the host from its events.
    auto woken = [&] { return m_progress.written >= m_wanted || m_progress.ended; };
    m_wanted = written + kWakeStep;
    m_changed.wait_for(lock, kLongestSleep, woken);
    m_wanted = written + 1;
    m_changed.wait(lock, woken);
    return m_progress;
}

void TBlockCopier::Run() {
    bool failed = false;
    try {
        Copy();
    } catch (...) {
        failed = true;
    }
    std::lock_guard lock(m_mutex);
    m_progress.ended = true;
    m_progress.failed = failed;
    m_changed.notify_one();
}

// Reads, translates and writes block after block until the input's end (its
// size now: a file that grows while it is converted is converted to its new
// end) or until the caller stops it. A failure raises EInOutError after the
// bytes written before it have been published.
void TBlockCopier::Copy() {
    const TTranslateFunction translate = BestTranslator();
    std::vector<std::uint8_t> block(kBlockSize);
    while (m_position < m_input.Size()) {
        std::size_t length = m_input.Read(block.data(), block.size());
        if (length == 0)
            return;
        m_position += static_cast<std::int64_t>(length);
        translate(m_map, block.data(), block.data(), length);
        for (std::size_t written = 0; written < length;) {
            std::size_t part = m_output.WritePart(block.data() + written, length - written);
            written += part;
            if (!Publish(part))
                return;
        }
    }
}

// Adds `written` bytes to the progress; false when the caller asked to stop.
bool TBlockCopier::Publish(std::size_t written) {
    std::lock_guard lock(m_mutex);
    m_progress.written += static_cast<std::int64_t>(written);
    if (m_progress.written >= m_wanted)
        m_changed.notify_one();
    return !m_stop;
}
