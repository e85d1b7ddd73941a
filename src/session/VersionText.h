// The text of --version, shared by the window and the command line: the
// program's name with the product and the file version on one line, then the
// copyright and the licence, as GNU programs print them (help2man puts the
// first line in the manual page's footer and the rest under COPYRIGHT).
#pragma once

#include <string>

/// The --version text of the program `program` at the file version `version`.
std::string VersionText(const std::string& program, const std::string& version);
