#include "window/LegacyText.h"

#include <QUtf8StringView>

#include <array>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five bytes that
// it leaves undefined map to the control character of the same value, as
// Windows itself decodes them.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString FromWindows1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes) {
        auto value = static_cast<unsigned char>(byte);
        text.append(value >= 0x80 && value < 0xA0 ? QChar(kHighControls[value - 0x80])
                                                  : QChar(static_cast<char16_t>(value)));
    }
    return text;
}

} // namespace

QString LegacyText(std::string_view bytes) {
    QUtf8StringView utf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (utf8.isValidUtf8())
        return utf8.toString();
    return FromWindows1252(bytes);
}
