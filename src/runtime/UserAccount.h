// The user's entry in the system's password database.
#pragma once

#include <string>

/// The home folder that the password database gives the real user of this
/// process; empty when the database has no entry or names no folder.
std::string AccountHomeFolder();
