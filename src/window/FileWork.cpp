// The window's file operations off its thread.
#include "window/FileWork.h"

#include <QEventLoop>
#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// How long the window's thread waits for an answer before it handles its
// events: nearly every file operation answers within microseconds, and
// handling events in the middle of a handler lets other handlers run nested
// in it. The run's converter gives its host the same pace.
constexpr std::chrono::milliseconds kFirstLook{10};

} // namespace

// What the window's thread and the work's thread share. The work's thread
// holds it too, so that work that outlives its wait (a dropped one on a hung
// disk) still has it.
struct TFileWork::TJob {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::exception_ptr error;
    // The nested event loop waiting for this job; null when none is, so
    // that the work's thread never posts to a loop that is gone.
    QEventLoop* waiting = nullptr;
};

TFileWork::TFileWork(TGate gate) : m_Gate(std::move(gate)) {}

TFileWork::~TFileWork() = default;

void TFileWork::DropAll() {
    for (QEventLoop* wait : m_Waits)
        wait->quit();
}

bool TFileWork::Wait(const std::string& name, std::function<void()> work) {
    auto job = std::make_shared<TJob>();
    auto body = [job, gate = m_Gate, name, work = std::move(work)] {
        std::exception_ptr error;
        try {
            if (gate)
                gate(name);
            work();
        } catch (...) {
            error = std::current_exception();
        }
        std::lock_guard lock(job->mutex);
        job->done = true;
        job->error = error;
        job->finished.notify_one();
        if (job->waiting != nullptr)
            QMetaObject::invokeMethod(job->waiting, &QEventLoop::quit, Qt::QueuedConnection);
    };
    try {
        std::thread(body).detach();
    } catch (const std::system_error&) {
        // Where the system gives no thread, the window's thread does the
        // work itself, as the run's converter does.
        body();
    }

    std::unique_lock lock(job->mutex);
    if (!job->finished.wait_for(lock, kFirstLook, [&] { return job->done; })) {
        QEventLoop wait;
        job->waiting = &wait;
        lock.unlock();
        m_Waits.push_back(&wait);
        wait.exec();
        m_Waits.erase(std::find(m_Waits.begin(), m_Waits.end(), &wait));
        lock.lock();
        // The loop's queued quit, if the work's thread posted one, goes
        // with the loop.
        job->waiting = nullptr;
        if (!job->done)
            return false;
    }
    if (job->error)
        std::rethrow_exception(job->error);
    return true;
}
