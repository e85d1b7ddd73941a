// The text the user sees for each result code of ConvertFile.
#pragma once

#include "engine/ConvertFile.h"

#include <string>

/// The result text of `code`, shown in the first status line and logged.
std::string ResultText(TConvertResult code);
