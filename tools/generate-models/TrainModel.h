// A language model counted from a language's text.
#pragma once

#include "charsets/LanguageModel.h"

#include <string>

/// The model of the prose words of `text` (words of letters, with the
/// punctuation around them): its common letters (each at least 1 in 2,000 of its
/// letters, at most the 80 commonest), and the costs of its symbols and of
/// their pairs, a run of spaces counting as one.
TLanguageModel TrainModel(const std::string& code, const std::string& name,
                          const std::string& sources, const std::u32string& text);
