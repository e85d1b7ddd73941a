// The running text of a manual page's roff source.
#pragma once

#include <string>
#include <string_view>

/// The words of `roff` without its requests, macros' names, comments and
/// escapes; lines end with "\n".
std::string RoffText(std::string_view roff);
