// --dry-run: what a run would do, found without writing anything.
#include "cli/DryRunMode.h"

#include "batch/ErrorReason.h"
#include "batch/FilePreview.h"
#include "batch/OutputName.h"
#include "cli/CliProgram.h"
#include "cli/TerminalText.h"
#include "engine/ConversionTable.h"

#include <exception>
#include <set>

namespace {

// A count of zero is settled first, so an empty file reads as unchanged too. The noun follows the
// size, not the count: "1 of 1 byte would change", but "1 of 20 bytes would change".
std::string ChangeText(const TChangeCount& count) {
    if (count.changed == 0)
        return "unchanged (no byte would change)";
    return GroupedNumber(count.changed) + " of " + GroupedNumber(count.size) +
           (count.size == 1 ? " byte would change" : " bytes would change");
}

} // namespace

int RunDryRun(const TCliStreams& streams, const std::string& tablePath,
              const std::vector<TInputFile>& files, const std::string& outputDir) {
    TTranslationMap map;
    // Loaded before any file is read, so a bad table ends the run with no result line printed.
    if (!LoadConversionTable(tablePath, map))
        return Report(streams, kExitUsage, "table '" + TerminalText(tablePath) + "' does not load");
    int status = kExitDone;
    // The names this run would create: no two inputs are given one, though
    // nothing is created.
    std::set<std::string> taken;
    for (const TInputFile& file : files) {
        const std::string output = OutputNameFor(file.fullName, file.outputFolder, taken);
        TChangeCount count;
        try {
            count = CountFileChanges(map, file.fullName);
        } catch (const std::exception& error) {
            // The loop goes on to the next file; no later success sets the status back to
            // kExitDone.
            status = Report(streams, kExitFailed,
                            TerminalText(file.given) + ": cannot read: " + ErrorReason(error));
            continue;
        }
        // Claimed only once the file has been read, so an unreadable file uses up no name for
        // those after it.
        taken.insert(output);
        std::fprintf(streams.out, "%s -> %s: %s\n", TerminalText(file.given).c_str(),
                     TerminalText(ShownOutputName(file, output, outputDir)).c_str(),
                     ChangeText(count).c_str());
    }
    // Output is buffered, so a write error may first show at this flush; ferror also catches one
    // from an earlier print.
    if (std::fflush(streams.out) != 0 || std::ferror(streams.out))
        return Report(streams, kExitFailed, "write error on standard output");
    return status;
}
