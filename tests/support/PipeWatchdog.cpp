#include "PipeWatchdog.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

TPipeWatchdog::TPipeWatchdog(std::string path, std::chrono::seconds limit)
    : m_path(std::move(path)), m_thread([this, limit] { Watch(limit); }) {}

TPipeWatchdog::~TPipeWatchdog() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_stopped.notify_all();
    m_thread.join();
}

void TPipeWatchdog::Watch(std::chrono::seconds limit) {
    std::unique_lock lock(m_mutex);
    if (m_stopped.wait_for(lock, limit, [this] { return m_stop; }))
        return;
    // Without O_NONBLOCK this open would itself wait for a reader; with it,
    // it succeeds exactly when a reader is there.
    while (!m_stopped.wait_for(lock, std::chrono::milliseconds(10), [this] { return m_stop; })) {
        const int fd = open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            m_fired = true;
            close(fd);
        }
    }
}
