// One converter of the C library's iconv(3), the only door of this folder to
// the system's charset converters.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// A charset that the system cannot convert, or not byte by byte; the text
/// names it.
class ECharsetError : public std::runtime_error {
public:
    explicit ECharsetError(const std::string& message) : std::runtime_error(message) {}
};

/// How a conversion of one piece of input went.
enum class TIconvOutcome {
    Converted,  // converted exactly
    Invalid,    // the input is no character of the source charset, or the
                // character has no counterpart in the target charset
    Incomplete, // the input is only the start of a character
    Inexact,    // converted only approximately (an irreversible conversion)
};

/// What a conversion gave.
struct TIconvResult {
    TIconvOutcome outcome = TIconvOutcome::Invalid;
    std::string output;
};

/// A converter from one charset to another, by the C library's names.
class TIconv {
public:
    /// Opens the converter; raises ECharsetError naming the charsets when
    /// the system has none between them.
    TIconv(const std::string& fromCode, const std::string& toCode);
    ~TIconv();
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;

    /// Converts `input` as a whole from the converter's initial state.
    TIconvResult Convert(std::string_view input);

private:
    void* m_Cd;
};
