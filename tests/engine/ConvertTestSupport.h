// Fixtures for the tests of ConvertFile: a host that records what it is told,
// the count of the files this process holds open, and a time limit for a
// call that could hang.
#pragma once

#include "engine/ConvertHost.h"
#include "engine/ThreadStarter.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// Records every host call: ShowProgress as its text, ProcessPendingEvents as
/// "events". `onEvents` runs inside ProcessPendingEvents with the last count.
class TRecordingHost : public IConvertHost {
public:
    void ShowProgress(std::int64_t count, std::int64_t total) override;
    void ProcessPendingEvents() override;

    std::vector<std::string> calls;
    std::function<void(std::int64_t count)> onEvents;

private:
    std::int64_t m_LastCount = 0;
};

/// The progress texts of `counts` with `total`, each followed by "events".
std::vector<std::string> ExpectedCalls(const std::vector<std::int64_t>& counts, std::int64_t total);

/// 32, 64, ... up to and including `size`.
std::vector<std::int64_t> MultiplesOf32UpTo(std::int64_t size);

/// A thread starter that gives no thread, as a process at its thread limit.
TThreadStarter NoThread();

/// How many file descriptors this process has open.
int OpenFileCount();

/// Ends the test's process with a message when it is still alive `limit`
/// after this object was made: a call that hangs fails its test instead of
/// holding up the run.
class TDeadline {
public:
    explicit TDeadline(std::chrono::seconds limit);
    /// Lifts the limit.
    ~TDeadline();

    TDeadline(const TDeadline&) = delete;
    TDeadline& operator=(const TDeadline&) = delete;

private:
    std::mutex m_Mutex;
    std::condition_variable m_Lifted;
    bool m_Done = false;
    std::thread m_Watcher;
};
