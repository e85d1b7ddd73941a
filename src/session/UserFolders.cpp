/*
 * Turns a snapshot of the user's environment into folder prefixes that end with "/".
 * UserEnvironment takes the snapshot, and the other public functions work from that alone.
 * ConfigFolder and DataFolder share one rule and fall back on HomeFolder, whose error then passes
 * through them.
 */
#include "session/UserFolders.h"

#include "runtime/IoError.h"
#include "runtime/UserAccount.h"

#include <cstdlib>

namespace {

std::string Variable(const char* name) {
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool IsAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

// `path` must not be empty, as back() needs a character; the callers pass only paths that
// IsAbsolute accepted.
std::string WithDelimiter(std::string path) {
    if (path.back() != '/')
        path += '/';
    return path;
}

std::string XdgFolder(const std::string& value, const TUserEnvironment& environment,
                      const char* fallback) {
    // HomeFolder is called only for the fallback, so an absolute value works even where no home
    // folder is known.
    return IsAbsolute(value) ? WithDelimiter(value) : HomeFolder(environment) + fallback;
}

} // namespace

TUserEnvironment UserEnvironment() {
    return {Variable("HOME"), Variable("XDG_CONFIG_HOME"), Variable("XDG_DATA_HOME"),
            AccountHomeFolder()};
}

std::string HomeFolder(const TUserEnvironment& environment) {
    if (IsAbsolute(environment.home))
        return WithDelimiter(environment.home);
    if (environment.home.empty() && IsAbsolute(environment.accountHome))
        return WithDelimiter(environment.accountHome);
    throw EInOutError(ioInvalidFilename);
}

std::string ConfigFolder(const TUserEnvironment& environment) {
    return XdgFolder(environment.configHome, environment, ".config/");
}

std::string DataFolder(const TUserEnvironment& environment) {
    return XdgFolder(environment.dataHome, environment, ".local/share/");
}
