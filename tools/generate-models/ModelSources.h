// The languages that the charset detection knows, and the Debian packages
// whose text their models are made from.
#pragma once

#include "charsets/LanguageModel.h"

#include <string>
#include <vector>

/// How a package holds its language's text.
enum class TSourceKind {
    /// Translated manual pages: prose.
    ManualPages,
    /// Fortune cookies (sayings, proverbs, quotations): prose too, where
    /// no manual pages are translated.
    Fortunes,
    /// A spelling dictionary (hunspell): a list of words, where no prose
    /// of the language is packaged.
    WordList,
};

struct TModelSource {
    std::string code;
    std::string name;
    std::string package;
    TSourceKind kind = TSourceKind::ManualPages;
};

/// Every language with its source, in the order of the models folder.
std::vector<TModelSource> ModelSources();

/// The model made from the installed package of `source`. Raises
/// std::runtime_error when the package is not installed or holds no text.
TLanguageModel GenerateModel(const TModelSource& source);

/// The file name of the model of `code` in the models folder.
std::string ModelFileName(const std::string& code);
