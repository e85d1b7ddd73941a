// The name of a converted copy: "C<n>_" before the input's file name, in the
// input's folder, with the smallest n that names no existing file.
#pragma once

#include <string>

/// The output name for the input file `inputName`.
std::string OutputNameFor(const std::string& inputName);
