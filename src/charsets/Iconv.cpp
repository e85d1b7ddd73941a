// The system's charset converters, one piece of input at a time.
#include "charsets/Iconv.h"

#include <iconv.h>

#include <cerrno>

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

} // namespace

TIconv::TIconv(const std::string& fromCode, const std::string& toCode)
    : m_Cd(iconv_open(toCode.c_str(), fromCode.c_str())) {
    if (m_Cd == kNoConverter)
        throw ECharsetError("the system cannot convert from '" + fromCode + "' to '" + toCode +
                            "'");
}

TIconv::~TIconv() {
    iconv_close(static_cast<iconv_t>(m_Cd));
}

TIconvResult TIconv::Convert(std::string_view input) {
    const iconv_t cd = static_cast<iconv_t>(m_Cd);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string in(input);
    char out[64];
    char* inPtr = in.data();
    char* outPtr = out;
    std::size_t inLeft = in.size();
    std::size_t outLeft = sizeof out;
    TIconvResult result;
    const std::size_t count = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    if (count == static_cast<std::size_t>(-1)) {
        result.outcome = errno == EINVAL ? TIconvOutcome::Incomplete : TIconvOutcome::Invalid;
        return result;
    }
    // A stateful target may owe a sequence that returns it to its initial
    // state; a character that needs one is no byte of its own.
    if (iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
        result.outcome = TIconvOutcome::Invalid;
        return result;
    }
    // A positive count means that some characters were replaced by
    // approximations, which a table must not pass off as counterparts.
    result.outcome = count == 0 ? TIconvOutcome::Converted : TIconvOutcome::Inexact;
    result.output.assign(out, outPtr);
    return result;
}
