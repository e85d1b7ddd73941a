// The user's own folders of an installed program: the home folder and the
// XDG configuration and data folders.
#pragma once

#include <string>

/// The variables that name the user's folders; an unset one is "".
struct TUserEnvironment {
    std::string home;       ///< $HOME
    std::string configHome; ///< $XDG_CONFIG_HOME
    std::string dataHome;   ///< $XDG_DATA_HOME
    /// The home folder of the user's entry in the password database; "" when
    /// it names none.
    std::string accountHome = {};
};

/// HOME, XDG_CONFIG_HOME and XDG_DATA_HOME of this process, and its user's
/// home folder in the password database.
TUserEnvironment UserEnvironment();

/// The home folder ending with "/": HOME, or when HOME is unset or empty (a
/// service, "env -i") the password database's, as other programs of the
/// desktop find it. Raises EInOutError "Invalid filename" when HOME is
/// relative, or unset with no absolute home in the database: no folder of the
/// user can be named then, and a relative one would land in the current
/// folder.
std::string HomeFolder(const TUserEnvironment& environment);

/// XDG_CONFIG_HOME ending with "/", or the home folder's ".config/" when it
/// is unset, empty or relative (relative values are ignored). Raises as
/// HomeFolder when it needs the home folder.
std::string ConfigFolder(const TUserEnvironment& environment);

/// XDG_DATA_HOME ending with "/", or the home folder's ".local/share/", by
/// the same rules as ConfigFolder.
std::string DataFolder(const TUserEnvironment& environment);
