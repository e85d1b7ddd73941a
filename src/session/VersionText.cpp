// The --version text of both programs.
#include "session/VersionText.h"

// Only the first line varies: `program` opens it and `version` closes it. The text already ends
// with a line feed, so printing it needs no further one.
std::string VersionText(const std::string& program, const std::string& version) {
    return program + " (Korvantile Convertor 1.0) " + version +
           "\n"
           "Copyright (C) 2026 The Korvantile Convertor developers.\n"
           "License Expat: the MIT licence <https://opensource.org/license/mit>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}
