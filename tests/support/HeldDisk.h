// A stand-in for a disk that hangs (a stalled network or user-space file
// system): a gate for the file operations of the code under test that holds
// each one on a name holding a given part until the test releases them.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

class THeldDisk {
public:
    /// Holds the operations on names that hold `part`, from now on or,
    /// when `holding` is false, from the first Hold.
    explicit THeldDisk(std::string part, bool holding = true);
    /// Releases what it holds: threads that outlive the test end.
    ~THeldDisk();

    THeldDisk(const THeldDisk&) = delete;
    THeldDisk& operator=(const THeldDisk&) = delete;

    /// The gate to give the code under test; called with a name before each
    /// file operation, on any thread.
    std::function<void(const std::string& name)> Gate() const;
    /// True while an operation is held.
    bool Holding() const;
    /// How many operations were held so far.
    int HeldCount() const;
    /// Holds the operations from now on.
    void Hold();
    /// Lets every held operation, and every later one, go on.
    void Release();

private:
    struct TState {
        std::string part;
        mutable std::mutex mutex;
        std::condition_variable released;
        bool free = true;
        int waiting = 0;
        int held = 0;
    };
    std::shared_ptr<TState> m_State;
};
