// Asks iconv(3) byte by byte, so that a byte without a counterpart stops
// nothing but itself.
#include "CodePageMapping.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

namespace {

// Owns one conversion descriptor.
class TIconv {
public:
    TIconv(const std::string& fromCode, const std::string& toCode)
        : m_Cd(iconv_open(toCode.c_str(), fromCode.c_str())) {
        if (m_Cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert from " + fromCode + " to " + toCode +
                                     ": " + std::strerror(errno));
    }
    ~TIconv() { iconv_close(m_Cd); }
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;

    // The one byte that `source` becomes, if it becomes exactly one byte.
    std::optional<std::uint8_t> ConvertByte(std::uint8_t source) {
        iconv(m_Cd, nullptr, nullptr, nullptr, nullptr);
        char in = static_cast<char>(source);
        char out[8];
        char* inPtr = &in;
        char* outPtr = out;
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        // A positive count means an irreversible (approximate) conversion,
        // which a table must not pass off as the byte's counterpart.
        if (iconv(m_Cd, &inPtr, &inLeft, &outPtr, &outLeft) != 0 || inLeft != 0)
            return std::nullopt;
        if (iconv(m_Cd, nullptr, nullptr, &outPtr, &outLeft) != 0)
            return std::nullopt;
        if (outPtr - out != 1)
            return std::nullopt;
        return static_cast<std::uint8_t>(out[0]);
    }

private:
    iconv_t m_Cd;
};

} // namespace

TByteMapping CodePageMapping(const std::string& fromCode, const std::string& toCode) {
    TIconv converter(fromCode, toCode);
    TByteMapping mapping;
    for (unsigned value = 0; value < 256; ++value)
        mapping[value] = converter.ConvertByte(static_cast<std::uint8_t>(value));
    return mapping;
}
