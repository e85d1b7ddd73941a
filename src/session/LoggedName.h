// File names as the session log writes them.
#pragma once

#include <string>
#include <string_view>

/// `name` with each control byte (0 to 31 and 127: CR, LF, Ctrl-Z, ESC among
/// them) written as "\x" and its two hexadecimal digits ("\x0D", "\x1B"),
/// and each backslash as "\x5C", so that a name cannot split, forge or cut
/// the log's lines nor drive a terminal that shows the log, and every
/// backslash in the log begins such an escape.
std::string LoggedName(std::string_view name);
