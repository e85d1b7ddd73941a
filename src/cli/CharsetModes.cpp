/*
 * Lists the single-byte charsets, or makes or inverts a table and writes it out. Each mode builds
 * its whole text in memory before it writes, so a table that cannot be made leaves no partial
 * output. Making and reversing end in one shared writer, which chooses between standard output and
 * a new file. A request that cannot be met ends with kExitUsage, a failed write with kExitFailed.
 */
#include "cli/CharsetModes.h"

#include "charsets/CharsetList.h"
#include "charsets/GconvModules.h"
#include "charsets/Iconv.h"
#include "charsets/MadeTable.h"
#include "charsets/ReversedTable.h"
#include "cli/CliProgram.h"
#include "cli/TerminalText.h"
#include "runtime/FileCopy.h"

#include <cstdio>
#include <exception>

namespace {

int WriteStandardOutput(const TCliStreams& streams, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), streams.out);
    // The count from fwrite is not needed: a short write sets the stream's error flag, and the
    // flush brings out errors that buffering would hide.
    if (std::fflush(streams.out) != 0 || std::ferror(streams.out))
        return Report(streams, kExitFailed, "write error on standard output");
    return kExitDone;
}

// Writes a made table to standard output, or to the new file `output`.
int WriteMadeTable(const TCliStreams& streams, const std::string& text, bool toFile,
                   const std::string& output) {
    if (!toFile)
        return WriteStandardOutput(streams, text);
    try {
        // False means that the name is taken; other failures arrive as exceptions and are told
        // with their reason.
        if (!WriteFileNoReplace(output, text))
            return Report(streams, kExitFailed,
                          std::string(1, '\'').append(TerminalText(output)) +
                              "' exists already: nothing written");
    } catch (const std::exception& error) {
        return Report(streams, kExitFailed,
                      "cannot write '" + TerminalText(output) + "': " + error.what());
    }
    return kExitDone;
}

} // namespace

int RunListCharsets(const TCliStreams& streams, bool aliases) {
    // The system's names are looked up only for `aliases`; otherwise an empty set stands in.
    const TGconvNames gconv = aliases ? SystemGconvNames() : TGconvNames{};
    std::string text;
    for (const std::string& name : SingleByteCharsets()) {
        text += name;
        // "CP1252: MS-ANSI, WINDOWS-1252": the other names iconv takes.
        std::string separator = ": ";
        // The separator goes before each name, so a charset without other names prints bare, with
        // no trailing colon.
        for (const std::string& other : OtherCharsetNames(gconv, name)) {
            text += separator + other;
            separator = ", ";
        }
        text += "\n";
    }
    return WriteStandardOutput(streams, text);
}

int RunMakeTable(const TCliStreams& streams, const std::string& fromCharset,
                 const std::string& toCharset, bool toFile, const std::string& output) {
    std::string text;
    try {
        // Only the making is inside the try: WriteMadeTable reports its own failures, with another
        // status.
        text = MadeTableText(MakeTable(fromCharset, toCharset));
    } catch (const ECharsetError& error) {
        return Report(streams, kExitUsage,
                      TerminalText(error.what()) +
                          " (convertor-cli --list-charsets lists the charsets)");
    }
    return WriteMadeTable(streams, text, toFile, output);
}

int RunReverseTable(const TCliStreams& streams, const std::string& table, bool toFile,
                    const std::string& output) {
    std::string text;
    try {
        text = MadeTableText(ReverseTable(table));
    } catch (const EReverseError& error) {
        return Report(streams, kExitUsage, TerminalText(error.what()));
    }
    return WriteMadeTable(streams, text, toFile, output);
}
