// A limit on the size of the files the test's process writes, for failures
// of a write that hold for root too.
#pragma once

#include <sys/resource.h>

/// Limits the size of the files this process writes to `bytes` while it
/// lives; a write beyond the limit fails (EFBIG) instead of ending the
/// process.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes);
    ~TFileSizeLimit();
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit m_Saved{};
    void (*m_SavedHandler)(int) = nullptr;
};
