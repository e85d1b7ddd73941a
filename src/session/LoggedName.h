// File names as the session log writes them.
#pragma once

#include <string>
#include <string_view>

/// `name` with each CR, LF and Ctrl-Z written as "\x0D", "\x0A" and "\x1A",
/// and each backslash as "\x5C", so that a name cannot split, forge or cut
/// the log's lines and every backslash in the log begins such an escape.
std::string LoggedName(std::string_view name);
