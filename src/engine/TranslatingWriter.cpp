/*
 * Hands blocks to one worker thread and hands back how each write went. The state runs from Idle
 * through Submitted, Writing and Written back to Idle; the mutex guards it along with the block,
 * the result and the stop flag. Each Submit must be followed by a Wait before the next one.
 */
#include "engine/TranslatingWriter.h"

TTranslatingWriter::TTranslatingWriter(TByteFile& output, const TTranslationMap& map)
    : m_output(output), m_map(map), m_translate(BestTranslator()), m_thread([this] { Run(); }) {}

TTranslatingWriter::~TTranslatingWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_submitted.notify_one();
    m_thread.join();
}

void TTranslatingWriter::Submit(std::uint8_t* data, std::size_t size) {
    {
        std::lock_guard lock(m_mutex);
        m_data = data;
        m_size = size;
        m_state = TState::Submitted;
    }
    m_submitted.notify_one();
}

TBlockWritten TTranslatingWriter::Wait() {
    std::unique_lock lock(m_mutex);
    // With no block submitted nobody would ever signal, and the wait below would not end.
    if (m_state == TState::Idle)
        return {};
    m_written.wait(lock, [this] { return m_state == TState::Written; });
    m_state = TState::Idle;
    return m_result;
}

void TTranslatingWriter::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_submitted.wait(lock, [this] { return m_stop || m_state == TState::Submitted; });
        if (m_stop)
            return;
        m_state = TState::Writing;
        std::uint8_t* data = m_data;
        const std::size_t size = m_size;
        // The lock is released for the slow part, so the caller can reach Wait or the destructor
        // meanwhile.
        lock.unlock();
        m_translate(m_map, data, data, size);
        TBlockWritten result;
        try {
            // A write may take only a part: of 10 bytes, 4 may go first and then 6. If a later
            // part fails, the count still tells what was written. An exception leaving the thread
            // would end the program, so it becomes a flag.
            while (result.written < size)
                result.written += m_output.WritePart(data + result.written, size - result.written);
        } catch (...) {
            result.failed = true;
        }
        lock.lock();
        m_result = result;
        m_state = TState::Written;
        m_written.notify_one();
    }
}
