// The program's signals: Ctrl-C (SIGINT) and SIGTERM as the window's Stop,
// the handler only setting a flag that the run reads between its host calls;
// and a reader that goes away as a failed write, not the program's end.
#pragma once

/// Makes the first SIGINT or SIGTERM set the stop flag; a second one has its
/// default effect and ends the program.
void InstallStopSignals();

/// True once a stop signal has arrived.
bool StopSignalled();

/// Makes a write to a pipe without a reader fail with EPIPE instead of
/// ending the program with SIGPIPE.
void IgnoreBrokenPipe();
