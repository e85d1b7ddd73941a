// A fresh temporary folder for one test, removed with everything in it.
#pragma once

#include <string>

class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    /// The folder's name, ending with "/".
    const std::string& Path() const { return m_Path; }
    /// Path() + `name`.
    std::string operator/(const std::string& name) const { return m_Path + name; }

private:
    std::string m_Path;
};
