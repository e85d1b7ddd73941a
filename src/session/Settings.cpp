// Reading the settings file, or writing it with the defaults when missing.
#include "session/Settings.h"

#include "runtime/FileSystem.h"
#include "runtime/IntegerSyntax.h"
#include "runtime/IoError.h"
#include "runtime/TextFile.h"
#include "session/LoggedName.h"
#include "session/SettingsValue.h"

#include <algorithm>
#include <string_view>

namespace {

// Where a settings file's values are read: relative values are taken beside
// the file, and "~/" names the home folder.
struct TValueBase {
    std::string fileName;
    std::string fileFolder;
    const TUserEnvironment& environment;
};

// Raises the error of the value of `key` in the settings file of `base`.
[[noreturn]] void ThrowValueError(std::string_view key, const TValueBase& base,
                                  const std::string& fault) {
    throw ESettingsValueError("Cannot use the settings file " + LoggedName(base.fileName) +
                              ": the value of " + std::string(key) + " " + fault);
}

// The home folder for a value of `key` that begins with "~".
std::string HomeFolderFor(std::string_view key, const TValueBase& base) {
    try {
        return HomeFolder(base.environment);
    } catch (const EInOutError&) {
        ThrowValueError(key, base, "begins with ~, and no home folder is known (HOME)");
    }
}

// The folder that the value `value` of `key` names: a relative value is
// taken beside the settings file (the folder the program was started in says
// nothing about where the user meant), and a leading "~/" (or "~" alone) is
// the home folder, as a shell reads it. A NUL byte cannot be in any file
// name: the system would take the name as ending there, and every name made
// from it would be the same.
std::string ResolvedFolder(std::string_view key, std::string_view value, const TValueBase& base) {
    if (value.find('\0') != std::string_view::npos)
        ThrowValueError(key, base, "holds a NUL byte, which no folder name can hold");
    if (value == "~" || value.starts_with("~/"))
        return HomeFolderFor(key, base) +
               std::string(value.substr(std::min<std::size_t>(2, value.size())));
    if (value.empty() || value.front() == '/')
        return std::string(value);
    return base.fileFolder + std::string(value);
}

// The folder prefix of the folder value `value` of `key`. A value names a
// folder: one written without its trailing "/" gets it, as names are joined
// to the prefix directly and would otherwise land beside the folder ("/t2" +
// "a.tbl"). An empty value stays empty, which making the folders refuses.
std::string FolderPrefix(std::string_view key, std::string_view value, const TValueBase& base) {
    std::string prefix = ResolvedFolder(key, value, base);
    if (!prefix.empty() && prefix.back() != '/')
        prefix += '/';
    return prefix;
}

// Sets the prefix that `line` names, if it names one; other lines are ignored.
void ApplyLine(std::string_view line, const TValueBase& base, TSettings& settings) {
    const std::size_t equals = line.find('=');
    std::string_view key = line;
    std::string_view value;
    if (equals != std::string_view::npos) {
        key = line.substr(0, equals);
        value = line.substr(equals + 1);
    }
    key = Trim(key);
    value = Trim(value);
    if (key == kTablesKey)
        settings.TablesDir = FolderPrefix(key, value, base);
    else if (key == kWorkingKey)
        settings.WorkingDir = FolderPrefix(key, value, base);
    else if (key == kLogsKey)
        settings.LogsDir = FolderPrefix(key, value, base);
}

// The error `error` of the settings file `fileName`, said with the file's
// name and the system's reason.
[[noreturn]] void ThrowFileError(const EInOutError& error, const std::string& action,
                                 const std::string& fileName) {
    throw EInOutError(error.Code(),
                      "Cannot " + action + " the settings file " + LoggedName(fileName) + ": " +
                          error.Reason(),
                      error.SystemError(), error.Reason());
}

void ReadSettingsFile(const std::string& fileName, const TUserEnvironment& environment,
                      TSettings& settings) {
    const TValueBase base{fileName, ExtractFilePath(fileName), environment};
    try {
        TTextReader reader(fileName);
        while (!reader.Eof())
            ApplyLine(reader.ReadLine(), base, settings);
        reader.Close();
    } catch (const EInOutError& error) {
        ThrowFileError(error, "read", fileName);
    } catch (const ELineTooLongError& error) {
        throw ESettingsValueError("Cannot read the settings file " + LoggedName(fileName) + ": " +
                                  error.what());
    }
}

void WriteSettingsFile(const std::string& fileName, const TSettings& settings) {
    // Checked before the file is made: a file that would not read back as
    // written is never left behind.
    for (const std::string* value : {&settings.TablesDir, &settings.WorkingDir, &settings.LogsDir})
        CheckSettingsValue(*value);
    try {
        TTextWriter writer = TTextWriter::Create(fileName);
        writer.WriteLine(std::string(kTablesKey) + "=" + settings.TablesDir);
        writer.WriteLine(std::string(kWorkingKey) + "=" + settings.WorkingDir);
        writer.WriteLine(std::string(kLogsKey) + "=" + settings.LogsDir);
        writer.Close();
    } catch (const EInOutError& error) {
        ThrowFileError(error, "write", fileName);
    }
}

} // namespace

std::string SettingsFileName(const std::string& exeName) {
    const std::size_t dot = exeName.rfind('.');
    const std::size_t slash = exeName.rfind('/');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? exeName.substr(0, dot) : exeName) + ".INI";
}

void LoadSettings(const std::string& exeName, TSettings& settings,
                  const TUserEnvironment& environment) {
    const std::string fileName = SettingsFileName(exeName);
    const std::string programFolder = ExtractFilePath(exeName);
    settings.TablesDir = programFolder + "Tables/";
    settings.LogsDir = programFolder + "Logs/";
    settings.WorkingDir = programFolder + "Working/";
    LoadSettingsFile(fileName, settings, environment);
}

void LoadSettingsFile(const std::string& fileName, TSettings& settings,
                      const TUserEnvironment& environment) {
    if (FileExists(fileName))
        ReadSettingsFile(fileName, environment, settings);
    else
        WriteSettingsFile(fileName, settings);
}
