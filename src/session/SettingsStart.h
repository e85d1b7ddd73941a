// Where a front end finds its settings: beside the executable (portable
// mode) or in the user's own folders (installed mode), decided once at start.
#pragma once

#include "session/Settings.h"
#include "session/UserFolders.h"

#include <string>
#include <string_view>

/// The settings file's name in installed mode, and the name under which
/// every front end but the window finds the window's settings beside itself.
inline constexpr std::string_view kSharedSettingsName = "convertor.INI";

/// The folder of the installed mode's settings file and of its data, inside
/// the user's configuration and data folders.
inline constexpr std::string_view kUserFolderName = "korvantile-convertor/";

/// Where this start found its settings.
struct TSettingsPlace {
    /// False in portable mode, where the settings lie beside the executable.
    bool installed = false;
    /// The settings file's full name.
    std::string fileName;
};

/// True when the program folder `programFolder` is an installed layout: a
/// folder "bin/" whose parent holds "share/korvantile-convertor/", as
/// "cmake --install" and the package make it under any prefix.
bool InstalledLayout(const std::string& programFolder);

/// True for portable mode: the file `settingsName` stands in the folder
/// prefix `programFolder`, or that folder is writable for this process and
/// is no installed layout. Who runs the program does not matter otherwise:
/// root, who may write /usr/bin, gets installed mode there too.
bool PortableMode(const std::string& programFolder, const std::string& settingsName);

/// Decides the mode, then reads the settings file or writes it with the
/// mode's defaults, and makes the three folders. In installed mode the
/// settings and the data live under the user's XDG folders, which must lie
/// in an existing home folder, and a tables folder made by this start gets
/// the installed sample tables (one the user emptied stays empty). Raises
/// EInOutError
/// or ECreateDirectoryError as LoadSettings and MakeFolders do, and
/// EInOutError when the user's folders cannot be named or made; `settings`
/// then holds what was settled so far. Nothing is written into the current
/// folder.
TSettingsPlace StartSettings(const std::string& programFolder, const std::string& settingsName,
                             const TUserEnvironment& environment, TSettings& settings);
