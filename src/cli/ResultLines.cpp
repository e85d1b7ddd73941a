// What convertor-cli prints of each file of a run.
#include "cli/ResultLines.h"

#include "cli/TerminalText.h"

namespace {

// The output a failed file kept, or nothing.
std::optional<std::string> KeptOutput(const TInputFile& file, const TFileResult& result) {
    // A negative count marks that no output was kept; 0 is a kept but empty output and is still
    // named.
    if (result.outputBytes < 0 || result.outputName.empty())
        return std::nullopt;
    return OutputShown(file, result.outputName);
}

// The file at fault as the user knows it: the output beside the input as
// given, the table by its full name.
std::string FaultShown(const TInputFile& file, const TFileResult& result) {
    // Both names must be the same string for the output to be recognised; any other file at fault
    // is shown just as the result names it.
    if (result.faultFile == result.outputName)
        return OutputShown(file, result.outputName);
    return result.faultFile;
}

// Shared by finished and aborted files, so that both kinds of line have the same members in the
// same order, with null for what is absent.
TJsonObject FileJson(const std::string& input, const std::optional<std::string>& output,
                     const std::string& text, const std::optional<std::string>& reason,
                     const std::optional<std::string>& failedFile,
                     const std::optional<std::int64_t>& bytesWritten, bool changed) {
    TJsonObject json;
    json.Text("type", "file")
        .Text("input", input)
        .TextOrNull("output", output)
        .Text("result", text)
        .TextOrNull("reason", reason)
        .TextOrNull("failed_file", failedFile)
        .NumberOrNull("bytes_written", bytesWritten)
        .Flag("changed", changed);
    return json;
}

} // namespace

std::string OutputShown(const TInputFile& file, const std::string& outputName) {
    // Without a "/" rfind gives npos, and npos + 1 wraps to 0, which makes the folder part empty.
    // For "/d/a.txt" and "/d/C1_a.txt" both slashes stand at 2 and the first three characters,
    // "/d/", are compared.
    const std::size_t inputSlash = file.fullName.rfind('/');
    const std::size_t outputSlash = outputName.rfind('/');
    // An output written elsewhere (-O) is named in full.
    if (file.fullName.compare(0, inputSlash + 1, outputName, 0, outputSlash + 1) != 0 ||
        inputSlash != outputSlash)
        return outputName;
    // Only the folder part comes from the name as given: "../d/a.txt" with the output
    // "/d/C1_a.txt" gives "../d/C1_a.txt", and a plain "a.txt" gives "C1_a.txt".
    const std::size_t givenSlash = file.given.rfind('/');
    const std::string folder =
        givenSlash == std::string::npos ? "" : file.given.substr(0, givenSlash + 1);
    return folder + outputName.substr(outputSlash + 1);
}

std::string ResultLine(const TInputFile& file, const TFileResult& result) {
    // Each part is escaped by itself, before the separators are added.
    std::string line = TerminalText(file.given);
    if (const std::optional<std::string> output = KeptOutput(file, result))
        line += " -> " + TerminalText(*output);
    // A success says whether the table changed anything ("Done (no byte
    // changed)"), an abandoned file what was deleted; a failure shows the
    // log's text, its reason going apart.
    const bool failed = result.code != crDone && !result.abandoned;
    return line + ": " + TerminalText(failed ? result.text : result.reason);
}

std::string FailureReason(const TInputFile& file, const TFileResult& result) {
    // An abandoned file gives no reason either, as the user's stop is not a failure.
    // TTerminalHost::FileFinished prints nothing on standard error for an empty text.
    if (result.code == crDone || result.abandoned)
        return "";
    std::string reason = TerminalText(file.given) + ": ";
    // The line already begins with the input as given, so an input at fault is not named again.
    // The comparison uses the full name, which is the form faultFile has for it.
    if (!result.faultFile.empty() && result.faultFile != file.fullName)
        reason += TerminalText(FaultShown(file, result)) + ": ";
    reason += TerminalText(result.faultReason);
    // A count of 0 is reported too, since an output exists although nothing reached it.
    if (result.outputBytes >= 0)
        reason += " (" + std::to_string(result.outputBytes) + " bytes written)";
    return reason;
}

TJsonObject FileJson(const TInputFile& file, const TFileResult& result) {
    // The same test as in ResultLine, so that the plain and JSON forms agree on what a failure is.
    const bool failed = result.code != crDone && !result.abandoned;
    const bool kept = result.outputBytes >= 0;
    // The texts go in without TerminalText, because JsonString does the escaping and a script
    // needs the real names. Unlike FailureReason, failed_file is also filled when the input itself
    // is at fault, then with its full name. "changed" is false whenever no output was kept,
    // whatever bytesChanged says.
    return FileJson(file.given, KeptOutput(file, result), result.text,
                    failed ? std::optional(result.faultReason) : std::nullopt,
                    failed ? std::optional(FaultShown(file, result)) : std::nullopt,
                    kept ? std::optional(result.outputBytes) : std::nullopt,
                    kept && result.bytesChanged);
}

// There is no TFileResult for a file that was not converted, so the result text is fixed here;
// TTerminalHost::FileAborted prints the same words in the plain form.
TJsonObject AbortedJson(const TInputFile& file) {
    return FileJson(file.given, std::nullopt, "aborted by user", std::nullopt, std::nullopt,
                    std::nullopt, false);
}

// `files` comes from the caller as the length of the whole list and is not summed from the four
// counts, so the two can differ when a run ends early.
TJsonObject RunJson(int files, const TBatchSummary& summary, const std::string& logFileName,
                    bool complete) {
    TJsonObject json;
    json.Text("type", "run")
        .Number("files", files)
        .Number("done", summary.done)
        .Number("failed", summary.failed)
        .Number("abandoned", summary.abandoned)
        .Number("aborted", summary.aborted)
        .Text("log", logFileName)
        .Flag("complete", complete);
    return json;
}
