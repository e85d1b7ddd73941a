// The window's file operations off its thread. A disk that hangs (a stalled
// network or user-space file system) must never freeze the window: each
// piece of file work runs on a thread of its own, and the window's thread
// handles its events until the result comes back as a queued call.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QEventLoop;

class TFileWork {
public:
    /// Called off the window's thread before each piece of work with the
    /// name of the file or folder it concerns: a seam for tests of a disk
    /// that hangs.
    using TGate = std::function<void(const std::string& name)>;

    explicit TFileWork(TGate gate = {});
    ~TFileWork();

    TFileWork(const TFileWork&) = delete;
    TFileWork& operator=(const TFileWork&) = delete;

    /// Runs `work`, which concerns the file or folder `name`, off the
    /// window's thread and returns its result, or raises its error. The
    /// window's thread handles its events meanwhile, so other handlers may
    /// run nested in the caller's. Empty when DropAll was called meanwhile:
    /// the work then ends on its own and its result is thrown away.
    template <class T> std::optional<T> Run(const std::string& name, std::function<T()> work) {
        auto result = std::make_shared<std::optional<T>>();
        if (!Wait(name, [result, work = std::move(work)] { *result = work(); }))
            return std::nullopt;
        return std::move(*result);
    }

    /// Every Run under way returns empty at once, the innermost first: the
    /// window is closing.
    void DropAll();
    /// True while a Run is under way.
    bool Busy() const { return !m_Waits.empty(); }

private:
    struct TJob;

    bool Wait(const std::string& name, std::function<void()> work);

    TGate m_Gate;
    // The nested event loops of the Runs under way, innermost last.
    std::vector<QEventLoop*> m_Waits;
};
