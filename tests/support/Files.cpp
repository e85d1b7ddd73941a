/*
 * Reads and writes whole files in binary mode, so that line ends stay as given, and throws when a
 * file cannot be opened.
 */
#include "Files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void MakeDir(const std::string& path) {
    std::filesystem::create_directories(path);
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    // The status is that of a link itself, so a dangling link exists too; a failed query gives
    // false instead of throwing.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}
