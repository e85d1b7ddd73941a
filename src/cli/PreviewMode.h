// --preview: the start of a file before and after a table, on the terminal.
#pragma once

#include "batch/FilePreview.h"
#include "cli/CliStreams.h"

#include <string>

/// How the preview is shown.
struct TPreviewView {
    /// A hex dump instead of text.
    bool hex = false;
    /// The charsets each side is shown through; empty for the likeliest
    /// (LikeliestDisplayCharsets).
    std::string fromCharset;
    std::string toCharset;
    /// The charset of the terminal that the text is written in.
    std::string terminalCharset;
};

/// The text of the preview: each side under a heading, its control bytes as
/// "\xHH", and the line "1,204 of 4,096 bytes change". Raises ECharsetError
/// for a charset that iconv knows not.
std::string PreviewText(const TFilePreview& preview, const TPreviewView& view);

/// Prints the preview of `fileName` through the table `tablePath`; the exit
/// status (kExitFailed when the file cannot be read, kExitUsage for an unknown
/// charset).
int RunPreview(const TCliStreams& streams, const std::string& tablePath,
               const std::string& fileName, const TPreviewView& view);
