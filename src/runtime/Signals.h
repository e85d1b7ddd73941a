// The program's signals: Ctrl-C (SIGINT) and SIGTERM as the window's Stop
// and, a second time, as its second Stop that abandons the file under way,
// the handler only setting flags that the run reads between its host calls;
// and a reader that goes away as a failed write, not the program's end.
#pragma once

/// Clears the stop flags and makes the first SIGINT or SIGTERM set the stop
/// flag, the second one the abandon flag; a third one has its default effect
/// and ends the program.
void InstallStopSignals();

/// True once a stop signal has arrived.
bool StopSignalled();

/// The number of the first stop signal that arrived; 0 before one did.
int StopSignalNumber();

/// True once a second stop signal has arrived.
bool AbandonSignalled();

/// Makes a write to a pipe without a reader fail with EPIPE instead of
/// ending the program with SIGPIPE.
void IgnoreBrokenPipe();
