// An input file whose reading a program started by the test holds part way.
#include "HeldInput.h"

#include "Files.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

namespace {

// The test's own value of the environment variable `name`, or "".
std::string Current(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// `first` and `second` in a list separated by colons, either of them may
// be empty.
std::string Joined(const std::string& first, const std::string& second) {
    return first.empty() || second.empty() ? first + second : first + ':' + second;
}

} // namespace

THeldInput::THeldInput(std::string path, const std::string& folder)
    : m_Path(std::move(path)), m_Marker(folder + "/read-held"),
      m_Release(folder + "/read-released") {}

THeldInput THeldInput::HoldingWrite(std::string prefix, const std::string& folder) {
    THeldInput held("", folder);
    held.m_WritePrefix = std::move(prefix);
    return held;
}

std::vector<std::string> THeldInput::Environment() const {
    std::vector<std::string> environment{
        "HELD_READ_PATH=" + m_Path, "HELD_READ_MARKER=" + m_Marker,
        "HELD_READ_RELEASE=" + m_Release,
        "LD_PRELOAD=" + Joined(HELD_READ_LIBRARY, Current("LD_PRELOAD")),
        // A sanitized program checks that its runtime comes first of its
        // libraries, which a preloaded one puts second.
        "ASAN_OPTIONS=" + Joined(Current("ASAN_OPTIONS"), "verify_asan_link_order=0")};
    if (!m_WritePrefix.empty())
        environment.push_back("HELD_WRITE_PREFIX=" + m_WritePrefix);
    return environment;
}

bool WaitUntil(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool THeldInput::AwaitHeld() const {
    return WaitUntil([this] { return Exists(m_Marker); });
}

void THeldInput::Release() const {
    WriteBytes(m_Release, "");
}
