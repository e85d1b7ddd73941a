// The name of a converted copy: "C<n>_" before the input's file name, in the
// input's folder, with the smallest n that names no existing file.
#pragma once

#include "engine/ConvertResult.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>

/// True when the file name `name` (without folder) has the form of an
/// output name: "C", a number from 1 written without leading zeros, "_"
/// and a name, as OutputNameFor makes them.
bool IsOutputName(std::string_view name);

/// The output name for the input file `inputName`.
std::string OutputNameFor(const std::string& inputName);

/// The output name for `inputName` in the folder prefix `outputFolder`
/// (empty: beside the input), passing over the names in `taken` as over
/// existing files: a run that creates nothing still gives no two inputs one
/// output.
std::string OutputNameFor(const std::string& inputName, const std::string& outputFolder,
                          const std::set<std::string>& taken);

/// The first output name that `inputName` can be given in the folder prefix
/// `outputFolder` (empty: beside the input), found without asking the disk.
std::string FirstOutputName(const std::string& inputName, const std::string& outputFolder);

/// Names the output of `inputName` and reserves the name with an empty file
/// created exclusively: a name taken between the test and the creation, by
/// a file or a link of any kind, moves on to the next n. A folder of the name
/// is kept unreserved (the conversion fails on it), as is a name that cannot
/// be created (the conversion says why). `beforeCreate`, when set, is called
/// with each name before its creation is tried.
TOutputTarget ReserveOutputName(const std::string& inputName,
                                const std::function<void(const std::string&)>& beforeCreate = {});

/// As above, in the folder prefix `outputFolder` (empty: beside the input),
/// made first with the folders above it where they are missing.
TOutputTarget ReserveOutputName(const std::string& inputName, const std::string& outputFolder,
                                const std::function<void(const std::string&)>& beforeCreate);

/// Makes the folder `folder` and each missing folder above it; false when
/// one cannot be made (the output's creation then says why).
bool MakeFolderPath(const std::string& folder);
