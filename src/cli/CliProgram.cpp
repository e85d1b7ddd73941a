// convertor-cli from its command line to its exit status: the options, the
// settings and folders as the window settles them, then the list of tables,
// the filter or the logged batch run.
#include "cli/CliProgram.h"

#include "batch/BatchRun.h"
#include "batch/ErrorReason.h"
#include "batch/SessionStart.h"
#include "cli/CharsetModes.h"
#include "cli/CheckMode.h"
#include "cli/CliOptions.h"
#include "cli/FileOperands.h"
#include "cli/FilterMode.h"
#include "cli/HelpText.h"
#include "cli/InputFiles.h"
#include "cli/ProgressLine.h"
#include "cli/TableChoice.h"
#include "cli/TerminalHost.h"
#include "cli/TerminalText.h"
#include "runtime/Signals.h"
#include "runtime/Terminal.h"
#include "session/Clock.h"
#include "session/SessionLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>

namespace {

int Report(int status, const std::string& text) {
    std::fprintf(stderr, "convertor-cli: %s\n", text.c_str());
    return status;
}

// Reports that standard output took no text, with the system's reason.
int ReportOutputError(int error) {
    return Report(exFailed, std::string("write error on standard output: ") +
                                std::strerror(error != 0 ? error : EIO));
}

// Flushes standard output; the system's error number when it fails, else 0.
int FlushOutput() {
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    return errno != 0 ? errno : EIO;
}

// The first error of standard output during the run, or of its last flush;
// 0 when every result line was written.
int OutputError(const TTerminalHost& host) {
    return host.ResultsError() != 0 ? host.ResultsError() : FlushOutput();
}

// The files that the command line names, each folder that could not be
// read or held nothing told on standard error; nothing when the list of
// names cannot be read (told as well).
std::optional<TFileOperands> FileOperands(const TCliOptions& options) {
    TFileOperands operands;
    try {
        operands = CollectFileOperands(options);
    } catch (const std::exception& error) {
        Report(exUsage, "cannot read the list of files '" + TerminalText(*options.filesFrom) +
                            "': " + error.what());
        return std::nullopt;
    }
    for (const TFolderProblem& problem : operands.problems)
        Report(exFailed, "cannot read folder '" + TerminalText(problem.folder) +
                             "': " + problem.reason + "; its files are left out");
    for (const std::string& folder : operands.emptyFolders)
        Report(exDone, "no file to convert under '" + TerminalText(folder) + "'" +
                           (options.includeOutputs ? "" : " (earlier outputs C<n>_ are skipped)"));
    return operands;
}

// Converts `files` through `table` in a new session log, printing each
// result; the exit status, a failure also after folders that could not be
// read.
int RunBatch(const TCliOptions& options, const TSettings& settings, const TTableChoice& table,
             const TFileOperands& files) {
    TSystemClock clock;
    TSessionLog log(settings.LogsDir, clock);
    try {
        OpenSessionLog(log, settings.TablesDir);
    } catch (const std::exception& error) {
        return Report(exUsage, "cannot start the session log in " + TerminalText(settings.LogsDir) +
                                   ": " + ErrorReason(error));
    }

    const bool showProgress = !options.quiet && IsTerminal(kStandardErrorFd);
    TProgressLine progress(showProgress, kStandardErrorFd, TerminalWidth(kStandardErrorFd));
    TTerminalHost host(InputFiles(files.names), table.fileName, stdout, progress);
    TBatchRun run(host, log, table.folder);
    host.OnStop = [&run] { run.RequestStop(); };
    InstallStopSignals();
    // A reader of the result lines that goes away (as "| head -1" does) must
    // not end the program between a conversion and its log entry's result:
    // the lines are then lost, every file is still converted and logged, and
    // the status says that the output failed.
    IgnoreBrokenPipe();

    int status = exDone;
    try {
        run.Run();
    } catch (const std::exception& error) {
        // A log that fails ends the run at that step: no file is converted
        // without its entry. The closing lines are not tried on a log that
        // has just failed; the files left are named so that none is taken
        // for converted.
        progress.Clear();
        status = Report(exFailed, "session log " + TerminalText(log.LogFileName()) + ": " +
                                      ErrorReason(error) + "; the run ends here");
        host.PrintNotTried(stderr);
        if (const int outputError = OutputError(host))
            ReportOutputError(outputError);
        return status;
    }
    try {
        log.EndSessionLog();
    } catch (const std::exception& error) {
        status = Report(exFailed, "session log " + TerminalText(log.LogFileName()) + ": " +
                                      ErrorReason(error));
    }
    if (const int outputError = OutputError(host))
        status = ReportOutputError(outputError);
    if (host.Stopped())
        return exStopped;
    if (status == exDone && (host.Failures() > 0 || !files.problems.empty()))
        return exFailed;
    return status;
}

int RunTask(const std::string& exeName, const TCliOptions& options) {
    // Made tables need neither settings nor folders.
    if (options.listCharsets)
        return RunListCharsets();
    if (options.makeTable)
        return RunMakeTable(options.files[0], options.files[1], options.outputGiven,
                            options.output);
    // A filter through a table given by its path needs no settings, as tr
    // needs none: nothing is read and no folder is made.
    const bool filter = !options.check && options.files.size() == 1 && options.files[0] == "-";
    if (filter && options.table.find('/') != std::string::npos) {
        const std::optional<TTableChoice> table = FindTable(options.table, "");
        if (!table)
            return Report(exUsage, "no table file '" + TerminalText(options.table) + "'");
        return RunFilter(table->Path(), STDIN_FILENO, STDOUT_FILENO);
    }
    TSettings settings;
    try {
        // The window's settings file, convertor.INI, beside the program in
        // portable mode, or the user's in installed mode.
        StartSessionSettings(exeName, std::string(kSharedSettingsName), UserEnvironment(),
                             settings);
    } catch (const std::exception& error) {
        return Report(exUsage, std::string("cannot set up the settings and folders: ") +
                                   TerminalText(error.what()));
    }
    if (options.check)
        return RunCheck(options.files, settings.TablesDir);
    if (options.listTables) {
        std::fputs(TableListText(settings.TablesDir).c_str(), stdout);
        const int error = FlushOutput();
        return error == 0 ? exDone : ReportOutputError(error);
    }
    const std::optional<TTableChoice> table = FindTable(options.table, settings.TablesDir);
    if (!table && options.table.find('/') != std::string::npos)
        return Report(exUsage, "no table file '" + TerminalText(options.table) + "'");
    if (!table) {
        Report(exUsage, "no table '" + TerminalText(options.table) + "' in " +
                            TerminalText(settings.TablesDir) + "; the tables there are:");
        std::fputs(TableListText(settings.TablesDir).c_str(), stderr);
        return exUsage;
    }
    if (options.files.size() == 1 && options.files[0] == "-")
        return RunFilter(table->Path(), kStandardInputFd, kStandardOutputFd);
    // A table that does not load would fail every file one by one: the run
    // does not start, and no session log is made.
    if (const std::string problem = TableLoadProblem(table->Path()); !problem.empty())
        return Report(exUsage, "table '" + TerminalText(table->Path()) +
                                   "' does not load: " + TerminalText(problem));
    const std::optional<TFileOperands> files = FileOperands(options);
    if (!files)
        return exUsage;
    return RunBatch(options, settings, *table, *files);
}

} // namespace

int RunCli(const std::string& exeName, const std::vector<std::string>& args) {
    TCliOptions options;
    try {
        options = ParseCliOptions(args);
        if (!options.help && !options.version)
            CheckCliOptions(options);
    } catch (const EUsageError& error) {
        Report(exUsage, TerminalText(error.what()));
        std::fputs(TryHelpText().c_str(), stderr);
        return exUsage;
    }
    if (options.help) {
        std::fputs(HelpText().c_str(), stdout);
        return exDone;
    }
    if (options.version) {
        std::fputs(VersionText().c_str(), stdout);
        return exDone;
    }
    return RunTask(exeName, options);
}
