// What convertor-cli prints of each file of a run.
#include "cli/ResultLines.h"

#include "cli/TerminalText.h"

namespace {

// The output a failed file kept, or nothing.
std::optional<std::string> KeptOutput(const TInputFile& file, const TFileResult& result) {
    if (result.outputBytes < 0 || result.outputName.empty())
        return std::nullopt;
    return OutputShown(file.given, result.outputName);
}

// The file at fault as the user knows it: the output beside the input as
// given, the table by its full name.
std::string FaultShown(const TInputFile& file, const TFileResult& result) {
    if (result.faultFile == result.outputName)
        return OutputShown(file.given, result.outputName);
    return result.faultFile;
}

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

std::string OutputShown(const std::string& given, const std::string& outputName) {
    const std::size_t givenSlash = given.rfind('/');
    const std::size_t outputSlash = outputName.rfind('/');
    const std::string folder =
        givenSlash == std::string::npos ? "" : given.substr(0, givenSlash + 1);
    return folder +
           (outputSlash == std::string::npos ? outputName : outputName.substr(outputSlash + 1));
}

std::string ResultLine(const TInputFile& file, const TFileResult& result) {
    std::string line = TerminalText(file.given);
    if (const std::optional<std::string> output = KeptOutput(file, result))
        line += " -> " + TerminalText(*output);
    return line + ": " + TerminalText(result.text);
}

std::string FailureReason(const TInputFile& file, const TFileResult& result) {
    if (result.code == crDone || result.abandoned)
        return "";
    std::string reason = TerminalText(file.given) + ": ";
    if (!result.faultFile.empty() && result.faultFile != file.fullName)
        reason += TerminalText(FaultShown(file, result)) + ": ";
    reason += TerminalText(result.faultReason);
    if (result.outputBytes >= 0)
        reason += " (" + std::to_string(result.outputBytes) + " bytes written)";
    return reason;
}

TJsonObject FileJson(const TInputFile& file, const TFileResult& result) {
    const bool failed = result.code != crDone && !result.abandoned;
    const bool kept = result.outputBytes >= 0;
    return FileJson(file.given, KeptOutput(file, result), result.text,
                    failed ? std::optional(result.faultReason) : std::nullopt,
                    failed ? std::optional(FaultShown(file, result)) : std::nullopt,
                    kept ? std::optional(result.outputBytes) : std::nullopt,
                    kept && result.bytesChanged);
}

TJsonObject AbortedJson(const TInputFile& file) {
    return FileJson(file.given, std::nullopt, "aborted by user", std::nullopt, std::nullopt,
                    std::nullopt, false);
}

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
