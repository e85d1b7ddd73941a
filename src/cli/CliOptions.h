// The command line of convertor-cli, parsed as GNU programs parse theirs:
// short and long forms, bundled short options, "--" ends the options.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// What the command line asks for.
struct TCliOptions {
    std::string table;
    bool tableGiven = false;
    /// Every -t in the order given (--rank takes several).
    std::vector<std::string> tables;
    bool quiet = false;
    bool listTables = false;
    bool help = false;
    bool version = false;
    /// --check: the FILE operands are tables to check.
    bool check = false;
    bool listCharsets = false;
    /// --aliases: --list-charsets shows each charset's other names too.
    bool aliases = false;
    /// --make-table: the two FILE operands are the charsets FROM and TO.
    bool makeTable = false;
    /// --reverse: --make-table's one FILE operand is a table to invert.
    bool reverse = false;
    /// -o FILE: where --make-table writes the table.
    std::string output;
    bool outputGiven = false;
    /// --detect: the charsets and languages of the FILE operands.
    bool detect = false;
    /// --rank: the tables ranked by how their output of the FILE reads.
    bool rank = false;
    /// --all: every reading of --detect, not only the best five.
    bool all = false;
    /// --sample BYTES: how much of a file --detect and --rank read.
    std::size_t sampleSize = 65536;
    bool sampleGiven = false;
    /// The FILE operands in the order given; "-" stands for the standard streams.
    std::vector<std::string> files;
    /// Folder operands (and listed folders) stand for the files under them.
    bool recursive = false;
    /// The patterns of which files under a folder must match one; none for all.
    std::vector<std::string> patterns;
    /// The patterns of files under a folder to leave out.
    std::vector<std::string> excludes;
    /// Files under a folder named as earlier outputs are taken too.
    bool includeOutputs = false;
    /// A file naming more files ("-" for standard input), when given.
    std::optional<std::string> filesFrom;
    /// The names in filesFrom end with NUL bytes instead of line ends.
    bool nullSeparated = false;
    /// Results as JSON lines instead of text lines.
    bool json = false;
    /// --preview: the start of the one FILE before and after the table.
    bool preview = false;
    /// --hex: the preview as a hex dump instead of text.
    bool hex = false;
    /// The charsets the preview shows the file before and after through;
    /// empty for the default.
    std::string fromCharset;
    std::string toCharset;
    /// --dry-run: every input is read and nothing written.
    bool dryRun = false;
    /// -O DIR: the folder that outputs go into instead of beside their input.
    std::string outputDir;
    bool outputDirGiven = false;
};

/// A command line that cannot be understood; the text says why.
class EUsageError : public std::runtime_error {
public:
    explicit EUsageError(const std::string& message) : std::runtime_error(message) {}
};

/// Parses `args` (without the program's name). Options and operands may be
/// mixed; after "--" everything is an operand, and a lone "-" always is.
/// Raises EUsageError.
TCliOptions ParseCliOptions(const std::vector<std::string>& args);

/// Raises EUsageError when the options do not make one task: --list-tables
/// Raises EUsageError when the options do not make one task: --list-tables
/// or --list-charsets (with --aliases) alone, --detect with files (--all,
/// --sample), --rank with one file (-t, --sample), --check with tables,
/// --make-table with two charsets or --reverse and a table (and -o), or a
/// table and files (FILE operands or --files-from), "-" only as the one
/// FILE; the options of folders only with -r, -0 only with --files-from;
/// --preview with one FILE, its charsets and --hex only with it; --dry-run
/// and -O with files, not with the standard streams; --json only for
/// converting files.
void CheckCliOptions(const TCliOptions& options);
