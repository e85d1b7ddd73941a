// Making the three folders of the settings, with their parents.
#pragma once

#include "session/Settings.h"

#include <stdexcept>
#include <string>

/// A folder name that cannot even be tried: an empty prefix, or a relative
/// one whose outermost missing folder has no folder part before it.
class ECreateDirectoryError : public std::runtime_error {
public:
    ECreateDirectoryError() : std::runtime_error("Unable to create directory") {}
    /// The error told by `message`, which names the folder and its key.
    explicit ECreateDirectoryError(const std::string& message) : std::runtime_error(message) {}
};

/// Makes the three folders, with their parents, when they are missing.
/// Raises ECreateDirectoryError for an empty prefix or one that cannot be
/// tried, and EInOutError for a folder that cannot be made; each names the
/// folder, its key and the reason ("Cannot make the folder /x/ of
/// LogsDirectory: Permission denied").
void MakeFolders(const TSettings& settings);

/// Makes the folder `name` and its missing parents, outermost first, and
/// tells no reason: false when a creation failed. Raises
/// ECreateDirectoryError ("Unable to create directory") for an empty name or
/// an empty parent part.
bool MakeFolder(std::string name);
