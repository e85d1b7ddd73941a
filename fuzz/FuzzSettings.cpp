// Fuzzes the reading of the settings file from a real file: any content is
// read without a sanitizer report, the file is left unchanged, the folders
// read are those that a plain reading of the lines gives, and only a folder
// value holding a NUL byte is refused.
#include "FuzzFile.h"

#include "runtime/IntegerSyntax.h"
#include "session/Settings.h"
#include "session/SettingsValue.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// The home folder that the reading is given, so that "~/" values are known.
const char* const kHome = "/fuzz-home/";

// A folder value as the program keeps it: a relative value lies beside the
// settings file in `fileFolder`, "~" and "~/" name the home folder, and the
// folder gets its closing "/", so that a file name can be joined to it; an
// empty value stays empty.
std::string FolderValue(std::string_view value, const std::string& fileFolder) {
    std::string folder;
    if (value == "~" || value.starts_with("~/"))
        folder = kHome + std::string(value.substr(std::min<std::size_t>(2, value.size())));
    else if (value.empty() || value.front() == '/')
        folder = value;
    else
        folder = fileFolder + std::string(value);
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// What reading a settings text gives: the folders, or a refusal.
struct TExpected {
    TSettings settings;
    bool refused = false;
};

// The settings that the file's lines give, read independently of the
// program's text reader: Ctrl-Z ends the text; a text holding a CR ends its
// lines at CR (a LF right after it included), one without ends them at LF;
// the last line of a key wins; a folder value holding a NUL byte is refused.
TExpected ExpectedSettings(std::string_view text, const TSettings& defaults,
                           const std::string& fileFolder) {
    text = text.substr(0, text.find('\x1A'));
    const char lineEnd = text.find('\r') == std::string_view::npos ? '\n' : '\r';
    TExpected expected{defaults};
    while (!text.empty()) {
        const std::size_t end = text.find(lineEnd);
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (lineEnd == '\r' && text.starts_with('\n'))
            text.remove_prefix(1);

        const std::size_t equals = line.find('=');
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : Trim(line.substr(equals + 1));
        std::string* folder = nullptr;
        if (key == "TablesDirectory")
            folder = &expected.settings.TablesDir;
        else if (key == "WorkingDirectory")
            folder = &expected.settings.WorkingDir;
        else if (key == "LogsDirectory")
            folder = &expected.settings.LogsDir;
        if (folder == nullptr)
            continue;
        if (value.find('\0') != std::string_view::npos) {
            expected.refused = true;
            return expected;
        }
        *folder = FolderValue(value, fileFolder);
    }
    return expected;
}

std::string ReadWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string folder = FuzzFolder().Path();
    const std::string iniName = FuzzFolder().Write("convertor.INI", data, size);

    // Left over from an earlier input: loading must start from the defaults.
    TSettings settings{"stale tables", "stale working", "stale logs"};
    bool refused = false;
    try {
        LoadSettings(folder + "convertor", settings, TUserEnvironment{kHome, "", ""});
    } catch (const ESettingsValueError&) {
        refused = true;
    }

    const TExpected expected =
        ExpectedSettings(text, {folder + "Tables/", folder + "Working/", folder + "Logs/"}, folder);
    FuzzCheck(refused == expected.refused, "a value refused wrongly");
    if (!refused) {
        FuzzCheck(settings.TablesDir == expected.settings.TablesDir,
                  "TablesDirectory read wrongly");
        FuzzCheck(settings.WorkingDir == expected.settings.WorkingDir,
                  "WorkingDirectory read wrongly");
        FuzzCheck(settings.LogsDir == expected.settings.LogsDir, "LogsDirectory read wrongly");
    }
    FuzzCheck(ReadWhole(iniName) == text, "an existing settings file was changed");
    return 0;
}
