// The running program's own executable file, where both front ends find the
// settings beside it.
#pragma once

#include <string>

/// The executable's full file name as the kernel reports it for this
/// process; `fallback` when it does not say.
std::string ExecutableFileName(const std::string& fallback);
