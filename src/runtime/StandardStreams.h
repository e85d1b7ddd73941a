// The process's standard streams as the program finds them at start.
#pragma once

/// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed, so
/// that no file the program opens later (a session log, an output) takes the
/// number of a standard stream and receives what was meant for it. Standard
/// input is opened for writing only and the other two for reading only, so
/// that using a stream that was closed still fails as it would have.
void OpenClosedStandardStreams();
