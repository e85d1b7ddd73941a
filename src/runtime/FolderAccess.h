// Folders that the program may write in, and folders made with their parents
// where a failure must be told with its reason.
#pragma once

#include <string>

/// True when this process may create entries in the folder `path` (checked
/// with its effective user and groups); false for a missing folder.
bool DirectoryWritable(const std::string& path);

/// Makes the folder `path` with its missing parents, outermost first, each
/// new one with the permission bits `mode` (less the umask), in time linear
/// in the name's length. A folder that another process makes meanwhile is no
/// failure. Raises EInOutError with the reason of the first creation that
/// fails, its message naming that folder and the system's reason ("Cannot
/// make the folder /x: Permission denied"), and, making
/// nothing, for a name longer than the system allows or holding a longer
/// folder name. Returns false, making nothing, for a relative name whose
/// outermost missing folder has no folder part before it.
bool MakeFolderPath(const std::string& path, unsigned mode);

/// MakeFolderPath, for a name that must be made whole: a relative name
/// without folder part is raised as a missing folder.
void CreateDirsOrThrow(const std::string& path, unsigned mode);

/// Raises EInOutError naming `path` and the system's reason ("Cannot use the
/// folder /x/: No such file or directory") when `path` is no existing folder.
void CheckFolderExists(const std::string& path);
