/*
 * Blocks threads at a gate until the test opens it. The gate and the methods share one state,
 * whose mutex guards everything but the name part, which is set before a gate can exist and only
 * read afterwards.
 */
#include "HeldDisk.h"

#include <utility>

THeldDisk::THeldDisk(std::string part, bool holding) : m_State(std::make_shared<TState>()) {
    m_State->part = std::move(part);
    m_State->free = !holding;
}

THeldDisk::~THeldDisk() {
    Release();
}

std::function<void(const std::string&)> THeldDisk::Gate() const {
    // Capturing the shared state rather than `this` keeps the mutex and the condition alive for a
    // thread that leaves the gate after the object is gone.
    return [state = m_State](const std::string& name) {
        if (name.find(state->part) == std::string::npos)
            return;
        std::unique_lock lock(state->mutex);
        if (state->free)
            return;
        ++state->held;
        ++state->waiting;
        state->released.wait(lock, [&] { return state->free; });
        --state->waiting;
    };
}

bool THeldDisk::Holding() const {
    std::lock_guard lock(m_State->mutex);
    return m_State->waiting > 0;
}

int THeldDisk::HeldCount() const {
    std::lock_guard lock(m_State->mutex);
    return m_State->held;
}

void THeldDisk::Hold() {
    std::lock_guard lock(m_State->mutex);
    m_State->free = false;
}

void THeldDisk::Release() {
    {
        std::lock_guard lock(m_State->mutex);
        m_State->free = true;
    }
    m_State->released.notify_all();
}
