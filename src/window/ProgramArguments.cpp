// The window program's own command line.
#include "window/ProgramArguments.h"

#include "session/VersionText.h"

// Sorts the arguments in one pass into flags, file names and the first unknown option, and builds
// the texts that answer them. Nothing here prints or exits: one command line can set help,
// version, files and an unknown option together, and the caller decides which comes first. Options
// match as whole words, so "--help=x" counts as unknown.
TProgramArguments ParseProgramArguments(const std::vector<std::string>& args) {
    TProgramArguments arguments;
    bool options = true;
    for (const std::string& arg : args) {
        // Only the first "--" is dropped: "-- --help --" gives the files "--help" and "--".
        if (options && arg == "--")
            options = false;
        else if (options && arg == "--help")
            arguments.help = true;
        else if (options && arg == "--version")
            arguments.version = true;
        else if (options && arg.size() > 1 && arg.front() == '-') {
            // Later unknown options are dropped, but parsing goes on: "-x -y a" leaves "-x" here
            // and "a" in the files. An empty argument fails the size test and becomes a file name.
            if (arguments.unknownOption.empty())
                arguments.unknownOption = arg;
        } else
            arguments.files.push_back(arg);
    }
    return arguments;
}

std::string ProgramHelpText() {
    return "Usage: convertor [OPTION]... [FILE]...\n"
           "Open the Korvantile Convertor window, with each FILE on its list of files.\n"
           "\n"
           "The window converts files byte by byte through a conversion table: choose\n"
           "a table, put files on the list and run the batch. Each file gets a\n"
           "converted copy C<n>_<name> beside it, with the smallest n that names no\n"
           "existing file, and every run keeps a numbered session log.\n"
           "\n"
           "FILEs join the list as with Add file: existing regular files only, each\n"
           "once, in alphabetical order; the others are named in one message. They are\n"
           "left out when no table is installed.\n"
           "\n"
           "      --help           display this help and exit\n"
           "      --version        output version information and exit\n"
           "\n"
           "Qt's own options, such as -platform or -style, are taken as well.\n"
           "convertor-cli(1) converts with the same tables, settings and logs from a\n"
           "terminal or a script.\n";
}

std::string ProgramVersionText(const std::string& version) {
    return VersionText("convertor", version);
}

// Quotes the option with its dashes; the text already ends in a newline.
std::string UnknownOptionText(const std::string& option) {
    return "convertor: unrecognized option '" + option +
           "'\nTry 'convertor --help' for more information.\n";
}
