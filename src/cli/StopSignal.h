// Ctrl-C (SIGINT) and SIGTERM as the window's Stop: the handler only sets a
// flag, which the run reads between its host calls.
#pragma once

/// Makes the first SIGINT or SIGTERM set the stop flag; a second one has its
/// default effect and ends the program.
void InstallStopSignals();

/// True once a stop signal has arrived.
bool StopSignalled();
