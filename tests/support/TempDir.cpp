/*
 * Creates a uniquely named folder under the system's temporary path and deletes the whole tree on
 * destruction.
 */
#include "TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

TTempDir::TTempDir() {
    std::string base = std::filesystem::temp_directory_path().string() + "/convertor-test-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> name(base.begin(), base.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    m_Path = std::string(name.data()) + "/";
}

TTempDir::~TTempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}
