// How the conversion starts its threads: through a function that tests can
// replace to see a system that gives no thread.
#pragma once

#include <functional>
#include <thread>

/// Starts `body` on a new thread; raises std::system_error when the system
/// gives none.
using TThreadStarter = std::function<std::thread(std::function<void()> body)>;

/// Starts `body` on a new std::thread.
inline std::thread StartThread(std::function<void()> body) {
    return std::thread(std::move(body));
}
