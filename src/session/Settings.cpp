// Reading the settings file, or writing it with the defaults when missing.
#include "session/Settings.h"

#include "runtime/FileSystem.h"
#include "runtime/IntegerSyntax.h"
#include "runtime/TextFile.h"
#include "session/SettingsValue.h"

#include <string_view>

namespace {

constexpr std::string_view kTablesKey = "TablesDirectory";
constexpr std::string_view kWorkingKey = "WorkingDirectory";
constexpr std::string_view kLogsKey = "LogsDirectory";

// The folder prefix of the folder value `value`. A value names a folder: one
// written without its trailing "/" gets it, as names are joined to the prefix
// directly and would otherwise land beside the folder ("/t2" + "a.tbl").
// An empty value stays empty, which making the folders refuses.
std::string FolderPrefix(std::string_view value) {
    std::string prefix(value);
    if (!prefix.empty() && prefix.back() != '/')
        prefix += '/';
    return prefix;
}

// Sets the prefix that `line` names, if it names one; other lines are ignored.
void ApplyLine(std::string_view line, TSettings& settings) {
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
        settings.TablesDir = FolderPrefix(value);
    else if (key == kWorkingKey)
        settings.WorkingDir = FolderPrefix(value);
    else if (key == kLogsKey)
        settings.LogsDir = FolderPrefix(value);
}

void ReadSettingsFile(const std::string& fileName, TSettings& settings) {
    TTextReader reader(fileName);
    while (!reader.Eof())
        ApplyLine(reader.ReadLine(), settings);
    reader.Close();
}

void WriteSettingsFile(const std::string& fileName, const TSettings& settings) {
    // Checked before the file is made: a file that would not read back as
    // written is never left behind.
    for (const std::string* value : {&settings.TablesDir, &settings.WorkingDir, &settings.LogsDir})
        CheckSettingsValue(*value);
    TTextWriter writer = TTextWriter::Create(fileName);
    writer.WriteLine(std::string(kTablesKey) + "=" + settings.TablesDir);
    writer.WriteLine(std::string(kWorkingKey) + "=" + settings.WorkingDir);
    writer.WriteLine(std::string(kLogsKey) + "=" + settings.LogsDir);
    writer.Close();
}

} // namespace

std::string SettingsFileName(const std::string& exeName) {
    const std::size_t dot = exeName.rfind('.');
    const std::size_t slash = exeName.rfind('/');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? exeName.substr(0, dot) : exeName) + ".INI";
}

void LoadSettings(const std::string& exeName, TSettings& settings) {
    const std::string fileName = SettingsFileName(exeName);
    const std::string programFolder = ExtractFilePath(exeName);
    settings.TablesDir = programFolder + "Tables/";
    settings.LogsDir = programFolder + "Logs/";
    settings.WorkingDir = programFolder + "Working/";
    LoadSettingsFile(fileName, settings);
}

void LoadSettingsFile(const std::string& fileName, TSettings& settings) {
    if (FileExists(fileName))
        ReadSettingsFile(fileName, settings);
    else
        WriteSettingsFile(fileName, settings);
}
