// What dpkg knows of an installed package: its version and its files.
#pragma once

#include <string>
#include <vector>

/// The version of the installed `package`; empty when it is not installed.
std::string InstalledVersion(const std::string& package);

/// The files (not folders) that the installed `package` put on the system,
/// sorted. Raises std::runtime_error when dpkg holds no list of them.
std::vector<std::string> PackageFiles(const std::string& package);
