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
};

/// Makes the three folders, with their parents, when they are missing.
/// Raises "Unable to create directory" for an empty prefix.
void MakeFolders(const TSettings& settings);

/// Makes the folder `name` and its missing parents, outermost first; false
/// when a creation failed. Raises ECreateDirectoryError for an empty name or
/// an empty parent part.
bool MakeFolder(std::string name);
