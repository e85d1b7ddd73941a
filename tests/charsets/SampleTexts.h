// Short texts of a few languages, written for these tests (no model was
// made from them), and their forms in legacy charsets.
#pragma once

#include <string>

/// A paragraph of the language with the English name `language`.
std::string SampleText(const std::string& language);

/// `utf8` in the charset `charset`, through iconv.
std::string Encoded(const std::string& utf8, const std::string& charset);
