// A private temporary folder for the files that a fuzz target reads.
#include "FuzzFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// The folder in memory where there is one: every input is written as a file
// before it is loaded, and on a disk that writing, not the reader under test,
// would set the pace of the run (libFuzzer's exec/s shows it).
std::filesystem::path TempRoot() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

} // namespace

TFuzzFolder::TFuzzFolder() {
    std::string pattern = (TempRoot() / "convertor-fuzz-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    FuzzCheck(mkdtemp(name.data()) != nullptr, "cannot make the temporary folder");
    m_Path = std::string(name.data()) + "/";
}

TFuzzFolder::~TFuzzFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::string TFuzzFolder::Write(const std::string& name, const std::uint8_t* data,
                               std::size_t size) const {
    const std::string path = m_Path + name;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FuzzCheck(fd >= 0, "cannot create the input file");
    std::size_t written = 0;
    while (written < size) {
        const ssize_t length = write(fd, data + written, size - written);
        FuzzCheck(length > 0, "cannot write the input file");
        written += static_cast<std::size_t>(length);
    }
    FuzzCheck(close(fd) == 0, "cannot close the input file");
    return path;
}

const TFuzzFolder& FuzzFolder() {
    static const TFuzzFolder folder;
    return folder;
}

void FuzzCheck(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "FUZZ CHECK FAILED: %s\n", what);
    std::abort();
}
