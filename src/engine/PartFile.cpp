// The hidden files that hold a conversion while it is written.
#include "engine/PartFile.h"

#include "runtime/FileSystem.h"
#include "runtime/IoError.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>

namespace {

constexpr std::string_view kPrefix = ".convertor-";
constexpr std::string_view kSuffix = ".part";
constexpr std::size_t kDigits = 10;

bool IsDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Takes the lock of the file just created as `name`, unless a clean-up
// that found it first holds it or has removed it: the name is then given up.
bool Claimed(TFileDescriptor& file) {
    return file.TryLock() && file.Info().links > 0;
}

} // namespace

std::string PartFileName(const std::string& folder, unsigned attempt) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    const unsigned long long number =
        (static_cast<unsigned long long>(now) + attempt * 7919ULL) % 10000000000ULL;
    char digits[kDigits + 1];
    std::snprintf(digits, sizeof digits, "%010llu", number);
    return folder + std::string(kPrefix) + digits + std::string(kSuffix);
}

bool IsPartFileName(std::string_view name) {
    return name.size() == kPrefix.size() + kDigits + kSuffix.size() && name.starts_with(kPrefix) &&
           name.ends_with(kSuffix) && IsDigits(name.substr(kPrefix.size(), kDigits));
}

TFileDescriptor CreatePartFile(const std::string& folder, unsigned permissions) {
    constexpr unsigned kAttempts = 100;
    for (unsigned attempt = 0;; ++attempt) {
        const std::string name = PartFileName(folder, attempt);
        try {
            TFileDescriptor file = TFileDescriptor::CreateExclusive(name, permissions);
            if (Claimed(file))
                return file;
            if (attempt == kAttempts)
                ThrowIoError(EEXIST, name);
        } catch (const EInOutError& error) {
            if (error.SystemError() != EEXIST || attempt == kAttempts)
                throw;
        }
    }
}

std::vector<std::string> RemoveLeftoverPartFiles(const std::string& folder) {
    std::vector<std::string> removed;
    for (const std::string& name : FindFiles(folder + std::string(kPrefix) + "*")) {
        if (!IsPartFileName(name))
            continue;
        const std::string path = folder + name;
        try {
            TFileDescriptor file = TFileDescriptor::OpenToLock(path);
            // Only a file of its own that no conversion holds goes; a link
            // or anything else of the name is not the program's.
            if (!file.Info().regular || !file.TryLock() || !file.IsNamed(path))
                continue;
            if (RemoveFile(path))
                removed.push_back(path);
        } catch (const EInOutError&) {
            // Not the program's to remove, or gone meanwhile.
        }
    }
    return removed;
}
