// Keeps a test that may open a named pipe from hanging for ever.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

/// Once `limit` has passed, opens the named pipe `path` for writing, again
/// and again until destroyed: a reader that waits for a writer is released
/// and reads an empty pipe, and Fired() tells the test that it waited.
class TPipeWatchdog {
public:
    TPipeWatchdog(std::string path, std::chrono::seconds limit);
    ~TPipeWatchdog();
    TPipeWatchdog(const TPipeWatchdog&) = delete;
    TPipeWatchdog& operator=(const TPipeWatchdog&) = delete;

    /// True when a reader had to be released.
    bool Fired() const { return m_Fired; }

private:
    void Watch(std::chrono::seconds limit);

    std::string m_Path;
    std::mutex m_Mutex;
    std::condition_variable m_Stopped;
    bool m_Stop = false;
    std::atomic<bool> m_Fired = false;
    std::thread m_Thread;
};
