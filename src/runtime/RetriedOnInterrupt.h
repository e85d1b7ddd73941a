// Repeating a system call that a signal interrupted before it did anything.
#pragma once

#include <cerrno>

/// Makes the system call `call` again for as long as it fails with EINTR; a
/// failure stays a negative result with errno set.
template <typename TCall> auto RetriedOnInterrupt(TCall call) {
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}
