#include "runtime/FullFileName.h"

#include <filesystem>
#include <system_error>

std::string FullFileName(const std::string& name) {
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(name, ignored);
    return absolute.empty() ? name : absolute.lexically_normal().string();
}
