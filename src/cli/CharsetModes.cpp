#include "cli/CharsetModes.h"

#include "charsets/CharsetList.h"
#include "charsets/Iconv.h"
#include "charsets/MadeTable.h"
#include "cli/CliProgram.h"
#include "cli/TerminalText.h"
#include "runtime/FileCopy.h"

#include <cstdio>
#include <exception>

namespace {

int Report(int status, const std::string& text) {
    std::fprintf(stderr, "convertor-cli: %s\n", text.c_str());
    return status;
}

int WriteStandardOutput(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return Report(exFailed, "write error on standard output");
    return exDone;
}

} // namespace

int RunListCharsets() {
    std::string text;
    for (const std::string& name : SingleByteCharsets())
        text += name + "\n";
    return WriteStandardOutput(text);
}

int RunMakeTable(const std::string& fromCharset, const std::string& toCharset, bool toFile,
                 const std::string& output) {
    std::string text;
    try {
        text = MadeTableText(MakeTable(fromCharset, toCharset));
    } catch (const ECharsetError& error) {
        return Report(exUsage, TerminalText(error.what()) +
                                   " (convertor-cli --list-charsets lists the charsets)");
    }
    if (!toFile)
        return WriteStandardOutput(text);
    try {
        if (!WriteFileNoReplace(output, text))
            return Report(exFailed,
                          "'" + TerminalText(output) + "' exists already: nothing written");
    } catch (const std::exception& error) {
        return Report(exFailed, "cannot write '" + TerminalText(output) + "': " + error.what());
    }
    return exDone;
}
