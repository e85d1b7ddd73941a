// The texts of --help and --version. help2man builds the manual page from
// them, so their layout follows GNU's: "Usage:", indented options, sections.
#include "cli/HelpText.h"

// The adjacent literals join into one string, so each line carries its own line end. The columns
// matter to help2man as well as to the reader: options with a short form start two columns in,
// those with only a long form six, so that the long names line up; descriptions share one column,
// and their further lines stand two columns deeper. A new option should keep to that. The exit
// statuses are typed out by hand and nothing ties them to the constants in CliProgram.h, so a
// change to kExitDone, kExitFailed, kExitUsage or kExitStopped needs one here too.
std::string HelpText() {
    return "Usage: convertor-cli -t TABLE [OPTION]... FILE...\n"
           "  or:  convertor-cli -t TABLE -\n"
           "  or:  convertor-cli --list-tables\n"
           "  or:  convertor-cli --check TABLE...\n"
           "  or:  convertor-cli --list-charsets\n"
           "  or:  convertor-cli --make-table FROM TO [-o FILE]\n"
           "Convert each FILE byte by byte through the conversion table TABLE.\n"
           "\n"
           "Each FILE gets a converted copy C<n>_<name> beside it, with the smallest n\n"
           "that names no existing file; FILE itself is never changed. Files are\n"
           "converted in the order given, a file given twice once, and each result is\n"
           "printed on a line of its own (\"name: Done\"). Every run is recorded in a new\n"
           "session log, as a run of the Korvantile Convertor window is, with the same\n"
           "settings file, tables folder and logs folder.\n"
           "\n"
           "With - as the only FILE, convert standard input to standard output, with no\n"
           "session log and no progress, as tr(1) would.\n"
           "\n"
           "Mandatory arguments to long options are mandatory for short options too.\n"
           "  -t, --table=TABLE    convert through TABLE: a table's file name in the\n"
           "                         tables folder (\".tbl\" may be left off), or a\n"
           "                         path to a table file anywhere\n"
           "  -l, --list-tables    list the tables of the tables folder, each with its\n"
           "                         description line, and exit\n"
           "  -q, --quiet          show no progress line\n"
           "      --check          check each TABLE (named as with -t) and print every\n"
           "                         problem and warning as TABLE:LINE: error: ...\n"
           "                         or TABLE:LINE: warning: ...\n"
           "      --list-charsets  list the single-byte charsets that this system's\n"
           "                         converters (iconv) know, and exit\n"
           "      --make-table     write a table from charset FROM to charset TO; the\n"
           "                         bytes without a counterpart pass unchanged\n"
           "  -o, --output=FILE    write the made table to the new file FILE (never\n"
           "                         replacing one) instead of standard output\n"
           "      --help           display this help and exit\n"
           "      --version        output version information and exit\n"
           "\n"
           "When standard error is a terminal, a progress line shows the bytes done,\n"
           "the total, the rate and the time left of the file being converted.\n"
           "\n"
           "The first Ctrl-C (SIGINT) or SIGTERM stops the run after the file being\n"
           "converted: that file is finished, and every later file is logged as\n"
           "aborted. A second one ends the program at once.\n"
           "\n"
           "Exit status:\n"
           " 0    every file was converted (\"Done\"), or every TABLE of --check loads\n"
           " 1    a file failed (after every file was tried), a TABLE of --check does\n"
           "      not load, or a read or write error in the standard streams\n"
           " 2    a usage error (an unknown or multi-byte charset too), a table that\n"
           "      does not load, or the settings, folders or session log could not be\n"
           "      set up\n"
           " 130  the run was stopped by a signal\n"
           "\n"
           "Examples:\n"
           "  convertor-cli -t ebcdic037-to-latin1 *.dat\n"
           "                       convert every .dat file to C1_<name>.dat\n"
           "  convertor-cli -t rot13.tbl - < in.txt > out.txt\n"
           "                       convert in.txt to out.txt through a pipe\n";
}

// CONVERTOR_VERSION must expand to a string literal, because the compiler joins it to the literals
// on both sides; a bare number would not compile. The GNU layout is kept: program name, package in
// parentheses, then the version as the last word. With "1.2" as the macro's value the line ends in
// ") 1.2".
std::string VersionText() {
    return "convertor-cli (Korvantile Convertor 1.0) " CONVERTOR_VERSION "\n";
}

// Holds its own line end and no program name in front, so it is fit to be printed as it stands;
// passed through Report it would gain the "convertor-cli: " prefix and a second line end.
std::string TryHelpText() {
    return "Try 'convertor-cli --help' for more information.\n";
}
