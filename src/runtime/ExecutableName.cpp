/*
 * Reads the link /proc/self/exe into a buffer that doubles until the path fits.
 */
#include "runtime/ExecutableName.h"

#include <unistd.h>

#include <vector>

std::string ExecutableFileName(const std::string& fallback) {
    std::vector<char> buffer(4096);
    while (true) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return fallback;
        // readlink cuts a long path without an error, so a completely filled buffer may hold only
        // part of it and is tried again larger.
        if (static_cast<std::size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}
