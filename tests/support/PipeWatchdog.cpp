#include "PipeWatchdog.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

TPipeWatchdog::TPipeWatchdog(std::string path, std::chrono::seconds limit)
    : m_Path(std::move(path)), m_Thread([this, limit] { Watch(limit); }) {}

TPipeWatchdog::~TPipeWatchdog() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stop = true;
    }
    m_Stopped.notify_all();
    m_Thread.join();
}

void TPipeWatchdog::Watch(std::chrono::seconds limit) {
    std::unique_lock lock(m_Mutex);
    if (m_Stopped.wait_for(lock, limit, [this] { return m_Stop; }))
        return;
    // Without O_NONBLOCK this open would itself wait for a reader; with it,
    // it succeeds exactly when a reader is there.
    while (!m_Stopped.wait_for(lock, std::chrono::milliseconds(10), [this] { return m_Stop; })) {
        const int fd = open(m_Path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            m_Fired = true;
            close(fd);
        }
    }
}
