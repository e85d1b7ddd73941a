// Reading and writing whole files in tests.
#pragma once

#include <string>

/// Writes `bytes` to `path`, replacing it.
void WriteBytes(const std::string& path, const std::string& bytes);
/// The whole content of `path`; throws when it cannot be read.
std::string ReadBytes(const std::string& path);
/// Makes the folder `path`.
void MakeDir(const std::string& path);
/// True when anything of that name exists.
bool Exists(const std::string& path);
