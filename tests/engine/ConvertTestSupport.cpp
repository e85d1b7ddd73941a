/*
 * Builds the helpers that the conversion tests share: a thread starter that fails at once, a
 * recording host with the call list to compare it to, a descriptor count and a watchdog.
 * ShowProgress leaves its count for the next ProcessPendingEvents, which logs the event first and
 * then hands that count to the callback. The watchdog's thread and its owner's destructor meet
 * through one flag under one mutex.
 */
#include "ConvertTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>

TThreadStarter NoThread() {
    return [](std::function<void()>) -> std::thread {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };
}

void TRecordingHost::ShowProgress(std::int64_t count, std::int64_t total) {
    calls.push_back(ProgressText(count, total));
    m_LastCount = count;
}

void TRecordingHost::ProcessPendingEvents() {
    calls.push_back("events");
    if (onEvents)
        onEvents(m_LastCount);
}

std::vector<std::string> ExpectedCalls(const std::vector<std::int64_t>& counts,
                                       std::int64_t total) {
    std::vector<std::string> calls;
    for (std::int64_t count : counts) {
        calls.push_back(ProgressText(count, total));
        calls.push_back("events");
    }
    return calls;
}

std::vector<std::int64_t> MultiplesOf32UpTo(std::int64_t size) {
    std::vector<std::int64_t> counts;
    for (std::int64_t count = 32; count <= size; count += 32)
        counts.push_back(count);
    return counts;
}

int OpenFileCount() {
    std::filesystem::directory_iterator entries("/proc/self/fd");
    // The iterator's own descriptor is counted too, so compare two counts instead of reading one
    // as absolute.
    return static_cast<int>(std::distance(entries, std::filesystem::directory_iterator()));
}

// m_Watcher is declared last, so the mutex, the condition variable and the flag exist before the
// thread that uses them starts.
TDeadline::TDeadline(std::chrono::seconds limit)
    : m_Watcher([this, limit] {
          std::unique_lock lock(m_Mutex);
          if (!m_Lifted.wait_for(lock, limit, [this] { return m_Done; })) {
              std::fprintf(stderr, "still running after %lld s: it hangs\n",
                           static_cast<long long>(limit.count()));
              std::abort();
          }
      }) {}

TDeadline::~TDeadline() {
    {
        std::lock_guard lock(m_Mutex);
        m_Done = true;
    }
    m_Lifted.notify_one();
    m_Watcher.join();
}
