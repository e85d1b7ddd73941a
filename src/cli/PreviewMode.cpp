// --preview: the start of a file before and after a table, on the terminal.
#include "cli/PreviewMode.h"

#include "batch/ErrorReason.h"
#include "charsets/DisplayCharset.h"
#include "charsets/Iconv.h"
#include "charsets/LikeliestCharset.h"
#include "charsets/TableTarget.h"
#include "cli/CliProgram.h"
#include "cli/TerminalText.h"
#include "engine/ConversionTable.h"
#include "session/TableFiles.h"

#include <cstdio>
#include <exception>

namespace {

std::string Side(const std::string& heading, const std::string& bytes,
                 const TDisplayCharset& charset) {
    // The heading brings its own newline, so the check below adds one only when the shown text
    // lacks it, and the next heading starts on a line of its own.
    std::string text = heading + "\n" + charset.Text(bytes);
    if (!text.ends_with('\n'))
        text += '\n';
    return text;
}

// `view` with each charset left empty made the likeliest for `preview`
// through the table `tablePath`.
TPreviewView WithLikeliestCharsets(TPreviewView view, const TFilePreview& preview,
                                   const std::string& tablePath) {
    // With both charsets given there is nothing to guess, and the detection is skipped.
    if (!view.fromCharset.empty() && !view.toCharset.empty())
        return view;
    // Both sides are guessed together from the bytes before and after and from the table's target,
    // but only an empty charset takes its guess; one that was given stands.
    const TDisplayCharsets likeliest =
        LikeliestDisplayCharsets(SystemCharsetDetector(), preview.before, preview.after,
                                 TableTarget(tablePath, TableDescriptionOrEmpty(tablePath)));
    if (view.fromCharset.empty())
        view.fromCharset = likeliest.from;
    if (view.toCharset.empty())
        view.toCharset = likeliest.to;
    return view;
}

} // namespace

std::string PreviewText(const TFilePreview& preview, const TPreviewView& view) {
    // The names also appear in the headings, so the caller fills in empty ones first, as
    // RunPreview does through WithLikeliestCharsets.
    const TDisplayCharset from(view.fromCharset, view.terminalCharset);
    const TDisplayCharset to(view.toCharset, view.terminalCharset);
    return Side("--- before (" + view.fromCharset + ")", preview.before, from) +
           Side("--- after (" + view.toCharset + ")", preview.after, to) + "--- " +
           ChangeCountText(preview.changed, static_cast<std::int64_t>(preview.before.size())) +
           "\n";
}

int RunPreview(const TCliStreams& streams, const std::string& tablePath,
               const std::string& fileName, const TPreviewView& view) {
    TTranslationMap map;
    // The table is loaded before the file is touched, so when both are at fault the table is the
    // one reported.
    if (!LoadConversionTable(tablePath, map))
        return Report(streams, kExitUsage, "table '" + TerminalText(tablePath) + "' does not load");
    TFilePreview preview;
    // Reading has a try of its own because its failure gives kExitFailed, while a charset error
    // below gives kExitUsage.
    try {
        preview = PreviewFile(map, fileName);
    } catch (const std::exception& error) {
        return Report(streams, kExitFailed,
                      TerminalText(fileName) + ": cannot read: " + ErrorReason(error));
    }
    std::string text;
    try {
        // The whole text is built before any of it is written, so a charset error leaves standard
        // output empty. A hex dump needs no charsets and skips their detection.
        text = view.hex ? PreviewHex(preview)
                        : PreviewText(preview, WithLikeliestCharsets(view, preview, tablePath));
    } catch (const ECharsetError& error) {
        return Report(streams, kExitUsage,
                      TerminalText(error.what()) +
                          " (convertor-cli --list-charsets lists the charsets)");
    }
    std::fwrite(text.data(), 1, text.size(), streams.out);
    // The flush brings out errors of buffered output; ferror also catches an fwrite that failed
    // earlier, even when the flush itself then succeeds.
    if (std::fflush(streams.out) != 0 || std::ferror(streams.out))
        return Report(streams, kExitFailed, "write error on standard output");
    return kExitDone;
}
