// What ConvertFile needs of its caller: progress and a chance to handle
// waiting events, both called together at every multiple of 32 bytes.
#pragma once

#include <cstdint>
#include <string>

class IConvertHost {
public:
    virtual ~IConvertHost() = default;
    /// `count` bytes of `total` are converted. A host that shows it forms the
    /// text with ProgressText.
    virtual void ShowProgress(std::int64_t count, std::int64_t total) = 0;
    /// Lets the host handle the events that are waiting, without waiting.
    virtual void ProcessPendingEvents() = 0;
};

/// "<count> of <total> processed."
std::string ProgressText(std::int64_t count, std::int64_t total);
