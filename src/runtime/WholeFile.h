// A whole file read into memory as bytes, such as a list of file names.
#pragma once

#include <string>

/// Every byte of the file `name`, or of the descriptor `standardInput` (read
/// to its end, left open) when `name` is "-". Raises EInOutError when it
/// cannot be opened or read.
std::string ReadWholeFile(const std::string& name, int standardInput);
