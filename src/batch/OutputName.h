// The name of a converted copy: "C<n>_" before the input's file name, in the
// input's folder, with the smallest n that names no existing file.
#pragma once

#include "engine/ConvertResult.h"

#include <functional>
#include <string>

/// The output name for the input file `inputName`.
std::string OutputNameFor(const std::string& inputName);

/// Names the output of `inputName` and reserves the name with an empty file
/// created exclusively: a name taken between the test and the creation, by
/// a file or a link of any kind, moves on to the next n. A folder of the name
/// is kept unreserved (the conversion fails on it), as is a name that cannot
/// be created (the conversion says why). `beforeCreate`, when set, is called
/// with each name before its creation is tried.
TOutputTarget ReserveOutputName(const std::string& inputName,
                                const std::function<void(const std::string&)>& beforeCreate = {});
