// The language models that the program ships, built into it from the files
// of models/.
#pragma once

#include "charsets/LanguageModel.h"

#include <string_view>
#include <vector>

/// The text of every shipped model file, by language code.
std::vector<std::string_view> ShippedModelTexts();

/// The shipped models, parsed.
std::vector<TLanguageModel> ShippedLanguageModels();
