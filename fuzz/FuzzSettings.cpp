// Fuzzes the reading of the settings file from a real file: any content is
// read without error or sanitizer report, the file is left unchanged, and
// the folders read are those that a plain reading of the lines gives.
#include "FuzzFile.h"

#include "runtime/IntegerSyntax.h"
#include "session/Settings.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// A folder value as the program keeps it: with its closing "/", so that a
// file name can be joined to it; an empty value stays empty.
std::string FolderValue(std::string_view value) {
    std::string folder(value);
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// The settings that the file's lines give, read independently of the
// program's text reader: Ctrl-Z ends the text; a text holding a CR ends its
// lines at CR (a LF right after it included), one without ends them at LF;
// the last line of a key wins.
TSettings ExpectedSettings(std::string_view text, const TSettings& defaults) {
    text = text.substr(0, text.find('\x1A'));
    const char lineEnd = text.find('\r') == std::string_view::npos ? '\n' : '\r';
    TSettings expected = defaults;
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
        if (key == "TablesDirectory")
            expected.TablesDir = FolderValue(value);
        else if (key == "WorkingDirectory")
            expected.WorkingDir = FolderValue(value);
        else if (key == "LogsDirectory")
            expected.LogsDir = FolderValue(value);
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
    LoadSettings(folder + "convertor", settings);

    const TSettings expected =
        ExpectedSettings(text, {folder + "Tables/", folder + "Working/", folder + "Logs/"});
    FuzzCheck(settings.TablesDir == expected.TablesDir, "TablesDirectory read wrongly");
    FuzzCheck(settings.WorkingDir == expected.WorkingDir, "WorkingDirectory read wrongly");
    FuzzCheck(settings.LogsDir == expected.LogsDir, "LogsDirectory read wrongly");
    FuzzCheck(ReadWhole(iniName) == text, "an existing settings file was changed");
    return 0;
}
