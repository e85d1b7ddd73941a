// convertor-cli from its command line to its exit status: the options, the
// settings and folders as the window settles them, then the list of tables,
// the filter or the logged batch run.
#include "cli/CliProgram.h"

#include "batch/BatchRun.h"
#include "batch/ErrorReason.h"
#include "batch/SessionStart.h"
#include "batch/TableChoice.h"
#include "cli/CharsetModes.h"
#include "cli/CheckMode.h"
#include "cli/CliOptions.h"
#include "cli/DetectModes.h"
#include "cli/DryRunMode.h"
#include "cli/FileOperands.h"
#include "cli/FilterMode.h"
#include "cli/HelpText.h"
#include "cli/InputFiles.h"
#include "cli/PreviewMode.h"
#include "cli/ProgressLine.h"
#include "cli/TableList.h"
#include "cli/TerminalHost.h"
#include "cli/TerminalText.h"
#include "runtime/Signals.h"
#include "runtime/Terminal.h"
#include "session/Clock.h"
#include "session/SessionLog.h"
#include "session/VersionText.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>

namespace {

// Reports that standard output took no text, with the system's reason.
int ReportOutputError(const TCliStreams& streams, int error) {
    return Report(streams, kExitFailed,
                  std::string("write error on standard output: ") +
                      std::strerror(error != 0 ? error : EIO));
}

// Flushes standard output; the system's error number when it fails, else 0.
int FlushOutput(const TCliStreams& streams) {
    errno = 0;
    if (std::fflush(streams.out) == 0 && !std::ferror(streams.out))
        return 0;
    return errno != 0 ? errno : EIO;
}

// The first error of standard output during the run, or of its last flush;
// 0 when every result line was written.
int OutputError(const TCliStreams& streams, const TTerminalHost& host) {
    return host.ResultsError() != 0 ? host.ResultsError() : FlushOutput(streams);
}

// The files that the command line names, each folder that could not be
// read or held nothing told on standard error; nothing when the list of
// names cannot be read (told as well).
std::optional<TFileOperands> FileOperands(const TCliStreams& streams, const TCliOptions& options) {
    TFileOperands operands;
    try {
        operands = CollectFileOperands(options, streams.in);
    } catch (const std::exception& error) {
        Report(streams, kExitUsage,
               "cannot read the list of files '" + TerminalText(*options.filesFrom) +
                   "': " + error.what());
        return std::nullopt;
    }
    for (const TFolderProblem& problem : operands.problems)
        Report(streams, kExitFailed,
               "cannot read folder '" + TerminalText(problem.folder) + "': " + problem.reason +
                   "; its files are left out");
    for (const std::string& folder : operands.emptyFolders)
        Report(streams, kExitDone,
               "no file to convert under '" + TerminalText(folder) + "'" +
                   (options.includeOutputs ? "" : " (earlier outputs C<n>_ are skipped)"));
    return operands;
}

// The log says of an abandoned file whose file operation hangs that its
// output is deleted when the operation ends: the program must still be
// there to delete it, and a write of the log given up still holds the log.
// A further stop signal ends the program at once and leaves the output,
// which the user is told.
void AwaitAbandonedOutput(const TCliStreams& streams, TBatchRun& run) {
    if (!run.AbandonedWorkPending())
        return;
    std::fputs(run.LogWritePending()
                   ? "convertor-cli: waiting for the file operation under way to end, as the "
                     "session log's write given up still holds the log; stop again to leave it\n"
                   : "convertor-cli: waiting for the file operation under way to end, to delete "
                     "the abandoned file's output; stop again to leave it\n",
               streams.err);
    std::fflush(streams.err);
    run.AwaitAbandonedWork();
}

// Converts `files` through `table` in a new session log, printing each
// result; the exit status, a failure also after folders that could not be
// read.
int RunBatch(const TCliStreams& streams, const TCliOptions& options, const TSettings& settings,
             const TTableChoice& table, const TFileOperands& files) {
    TSystemClock clock;
    TSessionLog log(settings.LogsDir, clock);
    try {
        OpenSessionLog(log, settings.TablesDir);
    } catch (const std::exception& error) {
        return Report(streams, kExitUsage,
                      "cannot start the session log in " + TerminalText(settings.LogsDir) + ": " +
                          ErrorReason(error));
    }

    const bool showProgress = !options.quiet && streams.errIsTerminal;
    TProgressLine progress(showProgress, fileno(streams.err), streams.errWidth);
    TTerminalHost host(InputFiles(files.names, files.trees, options.outputDir), table.fileName,
                       streams, progress, options.json);
    TBatchRun run(host, log, table.folder);
    host.onStop = [&run] { run.RequestStop(); };
    host.onAbandon = [&run] { run.AbandonFile(); };
    InstallStopSignals();
    // A reader of the result lines that goes away (as "| head -1" does) must
    // not end the program between a conversion and its log entry's result:
    // the lines are then lost, every file is still converted and logged, and
    // the status says that the output failed.
    IgnoreBrokenPipe();

    int status = kExitDone;
    try {
        run.Run();
    } catch (const std::exception& error) {
        // A log that fails ends the run at that step: no file is converted
        // without its entry. The closing lines are not tried on a log that
        // has just failed; the files left are named so that none is taken
        // for converted.
        progress.Clear();
        status = Report(streams, kExitFailed,
                        "session log " + TerminalText(log.LogFileName()) + ": " +
                            ErrorReason(error) + "; the run ends here");
        host.PrintNotTried();
        host.PrintRunLine(run.Summary(), log.LogFileName(), false);
        if (const int outputError = OutputError(streams, host))
            ReportOutputError(streams, outputError);
        AwaitAbandonedOutput(streams, run);
        return status;
    }
    try {
        log.EndSessionLog();
    } catch (const std::exception& error) {
        status =
            Report(streams, kExitFailed,
                   "session log " + TerminalText(log.LogFileName()) + ": " + ErrorReason(error));
    }
    host.PrintRunLine(run.Summary(), log.LogFileName(), true);
    if (const int outputError = OutputError(streams, host))
        status = ReportOutputError(streams, outputError);
    AwaitAbandonedOutput(streams, run);
    // As a shell reports a program that a signal ended: 130 after Ctrl-C,
    // 143 after SIGTERM.
    if (host.Stopped())
        return kSignalledBase + StopSignalNumber();
    if (status == kExitDone && (host.Failures() > 0 || !files.problems.empty()))
        return kExitFailed;
    return status;
}

// How --preview shows the file: the charsets given (the likeliest for one
// not given), in the terminal's charset.
TPreviewView PreviewView(const TCliOptions& options) {
    TPreviewView view;
    view.hex = options.hex;
    view.fromCharset = options.fromCharset;
    view.toCharset = options.toCharset;
    view.terminalCharset = LocaleCharset();
    return view;
}

int RunTask(const TCliStreams& streams, const std::string& exeName, const TCliOptions& options) {
    // Made tables need neither settings nor folders.
    if (options.listCharsets)
        return RunListCharsets(streams, options.aliases);
    if (options.makeTable && options.reverse)
        return RunReverseTable(streams, options.files[0], options.outputGiven, options.output);
    if (options.makeTable)
        return RunMakeTable(streams, options.files[0], options.files[1], options.outputGiven,
                            options.output);
    if (options.detect)
        return RunDetect(streams, options.files, options.sampleSize, options.all);
    // Tables given by their paths need no settings either.
    const bool tablesByPath =
        !options.tables.empty() &&
        std::all_of(options.tables.begin(), options.tables.end(),
                    [](const std::string& name) { return name.find('/') != std::string::npos; });
    if (options.rank && tablesByPath)
        return RunRank(streams, options.files[0], options.tables, "", options.sampleSize);
    // A filter through a table given by its path needs no settings, as tr
    // needs none: nothing is read and no folder is made.
    const bool filter = !options.check && options.files.size() == 1 && options.files[0] == "-";
    if (filter && options.table.find('/') != std::string::npos) {
        const std::optional<TTableChoice> table = FindTable(options.table, "");
        if (!table)
            return Report(streams, kExitUsage,
                          "no table file '" + TerminalText(options.table) + "'");
        return RunFilter(streams, table->Path());
    }
    TSettings settings;
    try {
        // The window's settings file, convertor.INI, beside the program in
        // portable mode, or the user's in installed mode.
        StartSessionSettings(exeName, std::string(kSharedSettingsName), UserEnvironment(),
                             settings);
    } catch (const std::exception& error) {
        return Report(streams, kExitUsage,
                      std::string("cannot set up the settings and folders: ") +
                          TerminalText(error.what()));
    }
    if (options.check)
        return RunCheck(streams, options.files, settings.TablesDir);
    if (options.rank)
        return RunRank(streams, options.files[0], options.tables, settings.TablesDir,
                       options.sampleSize);
    if (options.listTables) {
        std::fputs(TableListText(settings.TablesDir).c_str(), streams.out);
        const int error = FlushOutput(streams);
        return error == 0 ? kExitDone : ReportOutputError(streams, error);
    }
    const std::optional<TTableChoice> table = FindTable(options.table, settings.TablesDir);
    if (!table && options.table.find('/') != std::string::npos)
        return Report(streams, kExitUsage, "no table file '" + TerminalText(options.table) + "'");
    if (!table) {
        Report(streams, kExitUsage,
               "no table '" + TerminalText(options.table) + "' in " +
                   TerminalText(settings.TablesDir) + "; the tables there are:");
        std::fputs(TableListText(settings.TablesDir).c_str(), streams.err);
        return kExitUsage;
    }
    if (options.files.size() == 1 && options.files[0] == "-")
        return RunFilter(streams, table->Path());
    // A table that does not load would fail every file one by one: the run
    // does not start, and no session log is made.
    if (const int status = ReportTableLoadProblem(streams, table->Path()); status != kExitDone)
        return status;
    if (options.preview)
        return RunPreview(streams, table->Path(), options.files[0], PreviewView(options));
    const std::optional<TFileOperands> files = FileOperands(streams, options);
    if (!files)
        return kExitUsage;
    if (options.dryRun) {
        const int status =
            RunDryRun(streams, table->Path(),
                      InputFiles(files->names, files->trees, options.outputDir), options.outputDir);
        return status == kExitDone && !files->problems.empty() ? kExitFailed : status;
    }
    return RunBatch(streams, options, settings, *table, *files);
}

} // namespace

int RunCli(const TCliStreams& streams, const std::string& exeName,
           const std::vector<std::string>& args) {
    TCliOptions options;
    try {
        options = ParseCliOptions(args);
        if (!options.help && !options.version)
            CheckCliOptions(options);
    } catch (const EUsageError& error) {
        Report(streams, kExitUsage, TerminalText(error.what()));
        std::fputs(TryHelpText().c_str(), streams.err);
        return kExitUsage;
    }
    if (options.help || options.version) {
        // A text that did not reach its reader (a full disk) is no success.
        std::fputs(
            (options.help ? HelpText() : VersionText("convertor-cli", CONVERTOR_VERSION)).c_str(),
            streams.out);
        const int error = FlushOutput(streams);
        return error == 0 ? kExitDone : ReportOutputError(streams, error);
    }
    return RunTask(streams, exeName, options);
}
