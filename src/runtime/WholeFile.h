// A whole file read into memory as bytes, such as a list of file names, or
// the start of one, such as a sample.
#pragma once

#include <cstddef>
#include <string>

/// Every byte of the file `name`, or of the descriptor `standardInput` (read
/// to its end, left open) when `name` is "-". Raises EInOutError when it
/// cannot be opened or read.
std::string ReadWholeFile(const std::string& name, int standardInput);

/// As ReadWholeFile, but only the first `limit` bytes (all of a shorter file).
std::string ReadFileStart(const std::string& name, std::size_t limit, int standardInput);
