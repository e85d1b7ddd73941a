// What ConvertFile needs of its caller: progress and a chance to handle
// waiting events, both called together at every multiple of 32 bytes.
#pragma once

#include <cstdint>
#include <string>

/// Progress is reported at every multiple of this many converted bytes.
inline constexpr std::int64_t kProgressStep = 32;

class IConvertHost {
public:
    virtual ~IConvertHost() = default;
    /// `count` bytes of `total` are converted. A host that shows it forms the
    /// text with ProgressText.
    virtual void ShowProgress(std::int64_t count, std::int64_t total) = 0;
    /// Lets the host handle the events that are waiting, without waiting.
    virtual void ProcessPendingEvents() = 0;

    /// Stands for the ShowProgress and ProcessPendingEvents pairs at every
    /// multiple of kProgressStep above `count` up to and including `end`, in
    /// order, each made once the bytes it counts are written. `count` moves
    /// to each pair's count as it is made and ends at `end`; when a call
    /// fails, it stays at that call's count. ConvertFile calls this also
    /// with a stretch that holds no pair, at least every 10 ms while a slow
    /// read or write keeps it waiting, so that a host may handle its events
    /// meanwhile. This form makes the pairs one by one; a host that cannot
    /// show every count may stand for the whole stretch in constant time.
    virtual void ShowProgressUpTo(std::int64_t& count, std::int64_t end, std::int64_t total);
};

/// "<count> of <total> processed."
std::string ProgressText(std::int64_t count, std::int64_t total);
