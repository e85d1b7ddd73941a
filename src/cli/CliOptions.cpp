// The command line of convertor-cli.
#include "cli/CliOptions.h"

#include "runtime/IntegerSyntax.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace {

// One row of the long options. `takesArgument` tells ParseLong whether to look for a value, and
// `shortName` is the key into the switch of Apply, which short options use too. A new row needs a
// letter of its own and a case there.
struct TLongOption {
    std::string_view name;
    bool takesArgument;
    char shortName;
};

// --help and --version have no short form, as in GNU programs.
// The long-only options stand in under letters that no short option uses.
constexpr std::array<TLongOption, 28> kLongOptions{{
    {"table", true, 't'},          {"quiet", false, 'q'},     {"list-tables", false, 'l'},
    {"help", false, 'H'},          {"version", false, 'V'},   {"check", false, 'C'},
    {"list-charsets", false, 'L'}, {"aliases", false, 'Y'},   {"make-table", false, 'M'},
    {"reverse", false, 'U'},       {"output", true, 'o'},     {"recursive", false, 'r'},
    {"name", true, 'N'},           {"exclude", true, 'Z'},    {"include-outputs", false, 'I'},
    {"files-from", true, 'F'},     {"null", false, '0'},      {"json", false, 'J'},
    {"detect", false, 'E'},        {"rank", false, 'K'},      {"all", false, 'W'},
    {"sample", true, 'S'},         {"preview", false, 'P'},   {"hex", false, 'X'},
    {"from-charset", true, 'A'},   {"to-charset", true, 'B'}, {"dry-run", false, 'D'},
    {"output-dir", true, 'O'},
}};

// The byte count of --sample: a whole number from 1 on.
std::size_t SampleSize(const std::string& argument) {
    const std::optional<std::int32_t> size = TryStrToInt(argument);
    // Text that is no number, zero and negative numbers all end here, so the cast below sees only
    // positive values; a negative one would turn into a huge count.
    if (!size || *size < 1)
        throw EUsageError("invalid sample size '" + argument + "': give a number of bytes from 1");
    return static_cast<std::size_t>(*size);
}

// Sets the option `shortName` (the long-only ones stand in under capitals).
void Apply(char shortName, const std::string& argument, TCliOptions& options) {
    // There is no default case: a letter without a case would be accepted and do nothing. The
    // callers pass only letters from kLongOptions or from the lists in ParseShort.
    switch (shortName) {
    case 't':
        // When -t is repeated, `table` keeps the last one while `tables` collects them all.
        // `tableGiven` tells an empty name from no -t at all.
        options.table = argument;
        options.tableGiven = true;
        options.tables.push_back(argument);
        break;
    case 'q':
        options.quiet = true;
        break;
    case 'l':
        options.listTables = true;
        break;
    case 'H':
        options.help = true;
        break;
    case 'V':
        options.version = true;
        break;
    case 'r':
        options.recursive = true;
        break;
    case 'N':
        options.patterns.push_back(argument);
        break;
    case 'Z':
        options.excludes.push_back(argument);
        break;
    case 'J':
        options.json = true;
        break;
    case 'Y':
        options.aliases = true;
        break;
    case 'U':
        options.reverse = true;
        break;
    case 'I':
        options.includeOutputs = true;
        break;
    case 'P':
        options.preview = true;
        break;
    case 'X':
        options.hex = true;
        break;
    case 'A':
        options.fromCharset = argument;
        break;
    case 'B':
        options.toCharset = argument;
        break;
    case 'D':
        options.dryRun = true;
        break;
    case 'O':
        options.outputDir = argument;
        options.outputDirGiven = true;
        break;
    case 'F':
        options.filesFrom = argument;
        break;
    case '0':
        options.nullSeparated = true;
        break;
    case 'C':
        options.check = true;
        break;
    case 'L':
        options.listCharsets = true;
        break;
    case 'M':
        options.makeTable = true;
        break;
    case 'o':
        options.output = argument;
        options.outputGiven = true;
        break;
    case 'E':
        options.detect = true;
        break;
    case 'K':
        options.rank = true;
        break;
    case 'W':
        options.all = true;
        break;
    case 'S':
        // The number is checked while parsing, so a bad size is an error even beside --help, for
        // which RunCli skips CheckCliOptions.
        options.sampleSize = SampleSize(argument);
        options.sampleGiven = true;
        break;
    }
}

// The long option that `name` names exactly, or else the one it is the only
// abbreviation of.
const TLongOption& FindLongOption(std::string_view name) {
    const TLongOption* found = nullptr;
    int matches = 0;
    for (const TLongOption& option : kLongOptions) {
        // An exact name wins at once, whatever was counted before: "--output" is -o although
        // "--output-dir" begins the same way, while "--out" matches both and is ambiguous.
        if (option.name == name)
            return option;
        if (option.name.substr(0, name.size()) == name) {
            found = &option;
            ++matches;
        }
    }
    if (matches == 0)
        throw EUsageError("unrecognized option '--" + std::string(name) + "'");
    if (matches > 1)
        throw EUsageError("option '--" + std::string(name) + "' is ambiguous");
    // Exactly one row matched here, so `found` is not null. It points into the constant table, and
    // the reference stays good after the return.
    return *found;
}

// Parses the long option args[i] ("--name" or "--name=value"), moving i past
// an argument taken from the next word.
void ParseLong(const std::vector<std::string>& args, std::size_t& i, TCliOptions& options) {
    // The caller has seen the two leading dashes, so the substr stays in range. The view remains
    // valid when `i` moves on, since `args` does not change.
    const std::string_view word = std::string_view(args[i]).substr(2);
    // The first '=' splits the word: "--name=a=b" has the argument "a=b". Without one, `equals` is
    // npos and the whole word is the name.
    const std::size_t equals = word.find('=');
    const TLongOption& option = FindLongOption(word.substr(0, equals));
    // Messages show the full name even when an abbreviation was typed.
    const std::string fullName = "--" + std::string(option.name);
    std::string argument;
    if (equals != std::string_view::npos) {
        if (!option.takesArgument)
            throw EUsageError("option '" + fullName + "' doesn't allow an argument");
        // "--table=" gives an empty argument here and does not reach for the next word.
        argument = std::string(word.substr(equals + 1));
    } else if (option.takesArgument) {
        if (i + 1 >= args.size())
            throw EUsageError("option '" + fullName + "' requires an argument");
        // The next word is taken as it stands, even when it begins with a dash. Moving `i` keeps
        // the loop in ParseCliOptions from reading it again as an option or operand.
        argument = args[++i];
    }
    Apply(option.shortName, argument, options);
}

// Parses the bundle of short options args[i] ("-q", "-qt TABLE", "-tTABLE").
void ParseShort(const std::vector<std::string>& args, std::size_t& i, TCliOptions& options) {
    const std::string& word = args[i];
    for (std::size_t j = 1; j < word.size(); ++j) {
        const char c = word[j];
        if (c == 'q' || c == 'l' || c == 'r' || c == '0') {
            Apply(c, "", options);
        } else if (c == 't' || c == 'o' || c == 'O') {
            // The rest of the word is the argument, whatever it holds: "-qtTABLE" sets quiet and
            // the table "TABLE", but "-tq" names a table "q".
            if (j + 1 < word.size()) {
                Apply(c, word.substr(j + 1), options);
            } else {
                if (i + 1 >= args.size())
                    throw EUsageError(std::string("option requires an argument -- '") + c + "'");
                Apply(c, args[++i], options);
            }
            // The argument used up the rest of the bundle, so no letters are left to read.
            return;
        } else {
            throw EUsageError(std::string("invalid option -- '") + c + "'");
        }
    }
}

// --detect (with --all) and --rank (with -t) read a sample of their files.
void CheckDetectOptions(const TCliOptions& options) {
    // CheckTableOptions calls this after its test for several tasks, so --detect and --rank are
    // not both set here.
    if (options.all && !options.detect)
        throw EUsageError("--all is for --detect only");
    if (options.sampleGiven && !options.detect && !options.rank)
        throw EUsageError("--sample is for --detect and --rank only");
    if (options.detect && options.files.empty())
        throw EUsageError("--detect needs a FILE");
    if (options.rank && options.files.size() != 1)
        throw EUsageError("--rank takes one FILE");
}

// The tasks of the table options: --check, --list-charsets, --make-table
// (with -o), --detect and --rank each stand alone.
void CheckTableOptions(const TCliOptions& options) {
    // Each flag counts as 0 or 1, so the sum is the number of tasks asked for. --aliases and
    // --reverse are not counted, as they only modify a task. This test comes first, so that the
    // later messages can speak of one task.
    const int tasks = int(options.listTables) + int(options.check) + int(options.listCharsets) +
                      int(options.makeTable) + int(options.detect) + int(options.rank);
    if (tasks > 1)
        throw EUsageError("--list-tables, --check, --list-charsets, --make-table, --detect and "
                          "--rank each stand alone");
    if (options.outputGiven && !options.makeTable)
        throw EUsageError("-o is for --make-table only");
    if (tasks == 1 && !options.listTables && !options.rank && options.tableGiven)
        throw EUsageError("-t is not for --check, --list-charsets, --make-table or --detect");
    CheckDetectOptions(options);
    if (options.check && options.files.empty())
        throw EUsageError("--check needs a TABLE");
    if (options.listCharsets && !options.files.empty())
        throw EUsageError("--list-charsets takes no operand");
    if (options.aliases && !options.listCharsets)
        throw EUsageError("--aliases is for --list-charsets only");
    if (options.reverse && !options.makeTable)
        throw EUsageError("--reverse is for --make-table only");
    // The operand counts must be exact: RunTask reads files[0], and for two charsets files[1],
    // without testing the size.
    if (options.makeTable && options.reverse && options.files.size() != 1)
        throw EUsageError("--make-table --reverse needs one TABLE");
    if (options.makeTable && !options.reverse && options.files.size() != 2)
        throw EUsageError("--make-table needs two charsets, FROM and TO");
}

// The options that look before writing, or write elsewhere: --preview with
// its charsets and --hex, --dry-run and -O.
void CheckLookOptions(const TCliOptions& options) {
    // A lone "-" counts as one file, so the size alone does not tell the filter from a file;
    // --preview, --dry-run and -O all refuse it below.
    const bool filter = options.files.size() == 1 && options.files[0] == "-";
    if ((options.hex || !options.fromCharset.empty() || !options.toCharset.empty()) &&
        !options.preview)
        throw EUsageError("--hex, --from-charset and --to-charset are for --preview");
    if (options.preview) {
        if (options.files.size() != 1 || filter || options.filesFrom || options.recursive)
            throw EUsageError("--preview shows one FILE");
        if (options.dryRun || options.outputDirGiven)
            throw EUsageError("--preview writes nothing: --dry-run and -O are not for it");
    }
    if (filter && (options.dryRun || options.outputDirGiven))
        throw EUsageError("--dry-run and -O are for files, not the standard streams");
    // An empty `outputDir` already means that no -O was given, so an empty folder name could not
    // be told apart later on.
    if (options.outputDirGiven && options.outputDir.empty())
        throw EUsageError("-O needs a folder");
}

} // namespace

TCliOptions ParseCliOptions(const std::vector<std::string>& args) {
    TCliOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // This test must come first: it takes the empty word and the lone "-" as operands, so the
        // branches below can read word[1]. After "--" it takes every word, a second "--" included.
        if (optionsEnded || word.size() < 2 || word[0] != '-')
            options.files.push_back(word);
        else if (word == "--")
            optionsEnded = true;
        else if (word[1] == '-')
            ParseLong(args, i, options);
        else
            ParseShort(args, i, options);
    }
    return options;
}

void CheckCliOptions(const TCliOptions& options) {
    // An empty name after --files-from still counts as given, as the test is for presence.
    const bool filesFrom = options.filesFrom.has_value();
    // The table tasks and their operands are checked first, so the early returns below leave
    // nothing of theirs untested.
    CheckTableOptions(options);
    const bool otherTask = options.listTables || options.check || options.listCharsets ||
                           options.makeTable || options.detect || options.rank;
    if (otherTask &&
        (options.recursive || filesFrom || options.nullSeparated || !options.patterns.empty() ||
         !options.excludes.empty() || options.includeOutputs || options.json))
        throw EUsageError("-r, --name, --exclude, --include-outputs, --files-from, -0 and "
                          "--json are for converting files");
    if (otherTask && (options.preview || options.hex || options.dryRun || options.outputDirGiven ||
                      !options.fromCharset.empty() || !options.toCharset.empty()))
        throw EUsageError("--preview, --dry-run and -O are for converting files");
    // These tasks have their own operand rules and need no -t, so they leave before the tests for
    // converting.
    if (options.check || options.listCharsets || options.makeTable || options.detect ||
        options.rank)
        return;
    if (options.listTables) {
        if (!options.files.empty() || filesFrom)
            throw EUsageError("--list-tables takes no FILE");
        return;
    }
    // From here on the task is a conversion, a preview or the filter, and each needs a table.
    if (!options.tableGiven)
        throw EUsageError("no table given (-t TABLE)");
    if (options.files.empty() && !filesFrom)
        throw EUsageError("no FILE given");
    // A single "-" is the filter, but beside other operands or a list it is refused, since the run
    // through files has no place for the standard streams.
    if (options.files.size() > 1 || filesFrom)
        for (const std::string& file : options.files)
            if (file == "-")
                throw EUsageError("'-' (the standard streams) must be the only FILE");
    if (!options.recursive &&
        (!options.patterns.empty() || !options.excludes.empty() || options.includeOutputs))
        throw EUsageError(
            "--name, --exclude and --include-outputs choose files under folders: add -r");
    if (options.json && options.files.size() == 1 && options.files[0] == "-" && !filesFrom)
        throw EUsageError("--json is for converting files, not for the filter");
    if (options.json && options.preview)
        throw EUsageError("--json is for converting files, not for --preview");
    if (options.nullSeparated && !filesFrom)
        throw EUsageError("-0 reads the names of --files-from: give --files-from FILE");
    // This comes last and relies on the tests above: a lone "-" cannot come with --files-from
    // here, and a table is given.
    CheckLookOptions(options);
}
